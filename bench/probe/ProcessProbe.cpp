// Starts a program and measures it from outside, the way a person sees it:
//   startup -- CMD...             ms from exec until its first ordinary top-level window is mapped
//   memory MS -- CMD...           its resident, private dirty and proportional set sizes (kB),
//                                 MS ms after exec; the proportional one moves with whatever
//                                 else maps the same libraries
//   idle SETTLE WINDOW -- CMD...  CPU ms and thread wake-ups over WINDOW ms, SETTLE ms after exec
//   instructions -- CMD...        instructions run (callgrind) until its first ordinary top-level
//                                 window has flushed its first frame to the X server
// Prints one "name value" line per figure; the program is ended afterwards.
#include <xcb/xcb.h>

#include <algorithm>
#include <chrono>
#include <csignal>
#include <cstdio>
#include <cstdlib>
#include <cstring>
#include <dirent.h>
#include <fcntl.h>
#include <fstream>
#include <map>
#include <optional>
#include <poll.h>
#include <spawn.h>
#include <string>
#include <sys/wait.h>
#include <thread>
#include <unistd.h>
#include <vector>

extern char** environ;

namespace {

using Clock = std::chrono::steady_clock;

[[noreturn]] void fail(const char* what)
{
    std::fprintf(stderr, "probe: %s\n", what);
    std::exit(2);
}

pid_t spawn(char** argv)
{
    posix_spawn_file_actions_t actions;
    posix_spawn_file_actions_init(&actions);
    posix_spawn_file_actions_addopen(&actions, STDOUT_FILENO, "/dev/null", O_WRONLY, 0);
    pid_t pid = 0;
    if (posix_spawn(&pid, argv[0], &actions, nullptr, argv, environ) != 0)
        fail("cannot start the program");
    posix_spawn_file_actions_destroy(&actions);
    return pid;
}

void end(pid_t pid)
{
    kill(pid, SIGTERM);
    waitpid(pid, nullptr, 0);
}

xcb_atom_t atom(xcb_connection_t* x, const char* name)
{
    xcb_intern_atom_reply_t* reply = xcb_intern_atom_reply(x, xcb_intern_atom(x, 0, std::strlen(name), name), nullptr);
    if (!reply)
        fail("no atom");
    const xcb_atom_t result = reply->atom;
    std::free(reply);
    return result;
}

// A splash screen, tooltip or menu is not the main window.
bool isOrdinaryWindow(xcb_connection_t* x, xcb_window_t window, xcb_atom_t typeProperty, xcb_atom_t normal)
{
    xcb_get_property_reply_t* reply = xcb_get_property_reply(
        x, xcb_get_property(x, 0, window, typeProperty, XCB_ATOM_ATOM, 0, 16), nullptr);
    if (!reply)
        return false;
    const auto* types = static_cast<const xcb_atom_t*>(xcb_get_property_value(reply));
    const int count = xcb_get_property_value_length(reply) / int(sizeof(xcb_atom_t));
    // The first type is the one meant; Qt lists "normal" after any other as a fallback.
    const bool ordinary = count > 0 && types[0] == normal;
    std::free(reply);
    return ordinary;
}

// Tells when a program's first ordinary top-level window is mapped, as the X server sees it.
class MapWatch {
public:
    MapWatch()
    {
        x_ = xcb_connect(nullptr, nullptr);
        if (xcb_connection_has_error(x_))
            fail("no X display");
        const xcb_window_t root = xcb_setup_roots_iterator(xcb_get_setup(x_)).data->root;
        const uint32_t mask = XCB_EVENT_MASK_SUBSTRUCTURE_NOTIFY;
        xcb_request_check(x_, xcb_change_window_attributes_checked(x_, root, XCB_CW_EVENT_MASK, &mask));
        typeProperty_ = atom(x_, "_NET_WM_WINDOW_TYPE");
        normal_ = atom(x_, "_NET_WM_WINDOW_TYPE_NORMAL");
    }
    ~MapWatch() { xcb_disconnect(x_); }
    MapWatch(const MapWatch&) = delete;
    MapWatch& operator=(const MapWatch&) = delete;

    // The moment the window was mapped, or nothing when none was before the deadline.
    std::optional<Clock::time_point> wait(Clock::time_point deadline)
    {
        pollfd fd{xcb_get_file_descriptor(x_), POLLIN, 0};
        while (Clock::now() < deadline) {
            xcb_generic_event_t* event = xcb_poll_for_event(x_);
            if (!event) {
                poll(&fd, 1, 100);
                continue;
            }
            std::optional<Clock::time_point> mapped;
            if ((event->response_type & 0x7f) == XCB_MAP_NOTIFY) {
                const auto* map = reinterpret_cast<xcb_map_notify_event_t*>(event);
                const Clock::time_point seen = Clock::now();
                if (isOrdinaryWindow(x_, map->window, typeProperty_, normal_))
                    mapped = seen;
            }
            std::free(event);
            if (mapped)
                return mapped;
        }
        return std::nullopt;
    }

private:
    xcb_connection_t* x_;
    xcb_atom_t typeProperty_;
    xcb_atom_t normal_;
};

int startup(char** argv)
{
    MapWatch watch;
    const Clock::time_point start = Clock::now();
    const pid_t pid = spawn(argv);
    const std::optional<Clock::time_point> mapped = watch.wait(start + std::chrono::seconds(20));
    end(pid);
    if (!mapped)
        fail("no window was mapped within 20 s");
    std::printf("startup_ms %.2f\n", std::chrono::duration<double, std::milli>(*mapped - start).count());
    return 0;
}

// The "Label: number" lines of a /proc file, read at once; a label it lacks reads as -1.
class ProcFields {
public:
    explicit ProcFields(const std::string& path)
    {
        std::ifstream in(path);
        std::string line;
        while (std::getline(in, line))
            if (const auto colon = line.find(':'); colon != std::string::npos)
                values_[line.substr(0, colon + 1)] = std::atoll(line.c_str() + colon + 1);
    }
    long long operator[](const std::string& label) const
    {
        const auto found = values_.find(label);
        return found == values_.end() ? -1 : found->second;
    }

private:
    std::map<std::string, long long> values_;
};

int memory(char** argv, int afterMs)
{
    const pid_t pid = spawn(argv);
    std::this_thread::sleep_for(std::chrono::milliseconds(afterMs));
    const std::string rollup = "/proc/" + std::to_string(pid) + "/smaps_rollup";
    const ProcFields fields(rollup);
    const long long rss = fields["Rss:"];
    const long long privateDirty = fields["Private_Dirty:"];
    const long long pss = fields["Pss:"];
    end(pid);
    if (rss < 0 || privateDirty < 0 || pss < 0)
        fail("the program ended before it was measured");
    std::printf("rss_kb %lld\nprivate_dirty_kb %lld\npss_kb %lld\n", rss, privateDirty, pss);
    return 0;
}

struct Usage {
    long long cpuNs = 0;
    long long switches = 0;
};

// Per thread: schedstat counts in nanoseconds, where /proc/PID/stat counts in ticks of 10 ms.
std::map<std::string, Usage> threadUsage(pid_t pid)
{
    std::map<std::string, Usage> threads;
    const std::string tasks = "/proc/" + std::to_string(pid) + "/task";
    DIR* dir = opendir(tasks.c_str());
    if (!dir)
        fail("the program ended before it was measured");
    while (dirent* entry = readdir(dir)) {
        if (entry->d_name[0] == '.')
            continue;
        const std::string task = tasks + "/" + entry->d_name;
        Usage& usage = threads[entry->d_name];
        std::ifstream(task + "/schedstat") >> usage.cpuNs;
        const ProcFields status(task + "/status");
        usage.switches = std::max(0LL, status["voluntary_ctxt_switches:"])
                         + std::max(0LL, status["nonvoluntary_ctxt_switches:"]);
    }
    closedir(dir);
    return threads;
}

// Sampled often, so that a thread that ends inside the window (a pool thread expiring)
// takes at most one sample's worth of its work with it.
int idle(char** argv, int settleMs, int windowMs)
{
    constexpr auto Sample = std::chrono::milliseconds(100);
    const pid_t pid = spawn(argv);
    std::this_thread::sleep_for(std::chrono::milliseconds(settleMs));
    const Clock::time_point until = Clock::now() + std::chrono::milliseconds(windowMs);
    std::map<std::string, Usage> last = threadUsage(pid);
    Usage total;
    while (Clock::now() < until) {
        std::this_thread::sleep_for(std::min<Clock::duration>(Sample, until - Clock::now()));
        std::map<std::string, Usage> now = threadUsage(pid);
        for (const auto& [thread, usage] : now) {
            const auto before = last.find(thread);
            const Usage base = before == last.end() ? Usage{} : before->second;
            total.cpuNs += usage.cpuNs - base.cpuNs;
            total.switches += usage.switches - base.switches;
        }
        last = std::move(now);
    }
    end(pid);
    std::printf("idle_cpu_ms %.3f\n", total.cpuNs / 1e6);
    std::printf("idle_wakeups_per_s %.1f\n", total.switches * 1000.0 / windowMs);
    return 0;
}

// Callgrind's profile parts, one written each time a window's frame has been flushed: the
// first part after the window was mapped ends with its first frame (a window cannot paint
// before the X server has mapped and exposed it; the splash is gone by then).
std::string callgrindPart(const std::string& folder, pid_t pid, int part)
{
    return folder + "/cg." + std::to_string(pid) + "." + std::to_string(part);
}

bool exists(const std::string& path)
{
    return access(path.c_str(), F_OK) == 0;
}

// The instructions a finished part counts, from its closing "totals:" line; -1 when it has none.
long long partInstructions(const std::string& path)
{
    std::ifstream in(path);
    std::string line;
    long long total = -1;
    while (std::getline(in, line))
        if (line.rfind("totals:", 0) == 0)
            total = std::atoll(line.c_str() + 7);
    return total;
}

void removeFolder(const std::string& folder)
{
    if (DIR* dir = opendir(folder.c_str())) {
        while (dirent* entry = readdir(dir))
            if (entry->d_name[0] != '.')
                unlink((folder + "/" + entry->d_name).c_str());
        closedir(dir);
    }
    rmdir(folder.c_str());
}

int instructions(char** argv)
{
    char folderTemplate[] = "/tmp/bimbula-probe-XXXXXX";
    if (!mkdtemp(folderTemplate))
        fail("cannot make a folder for the profile");
    const std::string folder = folderTemplate;
    // %p: a process it forks writes profiles of its own.
    std::string valgrind = "/usr/bin/valgrind", quiet = "-q", tool = "--tool=callgrind",
                out = "--callgrind-out-file=" + folder + "/cg.%p",
                trigger = "--dump-after=QWidgetRepaintManager::flush()";
    std::vector<char*> command{valgrind.data(), quiet.data(), tool.data(), out.data(), trigger.data()};
    for (char** arg = argv; *arg; ++arg)
        command.push_back(*arg);
    command.push_back(nullptr);

    MapWatch watch;
    const Clock::time_point deadline = Clock::now() + std::chrono::seconds(120);
    const pid_t pid = spawn(command.data());
    if (!watch.wait(deadline))
        fail("no window was mapped within 120 s");
    int firstFrame = 1;
    while (exists(callgrindPart(folder, pid, firstFrame)))
        ++firstFrame;
    while (!exists(callgrindPart(folder, pid, firstFrame)) && Clock::now() < deadline)
        std::this_thread::sleep_for(std::chrono::milliseconds(20));
    end(pid);
    long long total = 0;
    for (int part = 1; part <= firstFrame; ++part) {
        const long long count = partInstructions(callgrindPart(folder, pid, part));
        if (count < 0)
            fail("the window's first frame was not flushed within 120 s");
        total += count;
    }
    removeFolder(folder);
    std::printf("first_frame_minstr %.3f\n", total / 1e6);
    return 0;
}

}  // namespace

int main(int argc, char* argv[])
{
    int dash = 1;
    while (dash < argc && std::strcmp(argv[dash], "--") != 0)
        ++dash;
    if (argc < 2 || dash + 1 >= argc)
        fail("usage: probe startup|memory MS|idle SETTLE WINDOW|instructions -- CMD...");
    const std::string mode = argv[1];
    char** command = argv + dash + 1;
    if (mode == "startup" && dash == 2)
        return startup(command);
    if (mode == "memory" && dash == 3)
        return memory(command, std::atoi(argv[2]));
    if (mode == "idle" && dash == 4)
        return idle(command, std::atoi(argv[2]), std::atoi(argv[3]));
    if (mode == "instructions" && dash == 2)
        return instructions(command);
    fail("usage: probe startup|memory MS|idle SETTLE WINDOW|instructions -- CMD...");
}
