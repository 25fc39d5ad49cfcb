// A library that is not the effects module: loadable, but without its entry point.
extern "C" int bimbula_something_else()
{
    return 1;
}
