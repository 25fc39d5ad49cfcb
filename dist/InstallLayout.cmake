# Where the install rules (dist/CMakeLists.txt) put things. The game reads the same layout
# back: it knows it is installed when it finds its AppStream file, which every installation
# carries, at this path from its executable's folder; a custom CMAKE_INSTALL_BINDIR or
# CMAKE_INSTALL_DATAROOTDIR moves both ends together. It finds its effects module (sound/)
# the same way, in a folder of the game's own under the library folder.
include(GNUInstallDirs)

set(BIMBULA_APP_ID hu.bimbula.Bimbula)
set(BIMBULA_METAINFO_DIR ${CMAKE_INSTALL_DATAROOTDIR}/metainfo)
cmake_path(RELATIVE_PATH CMAKE_INSTALL_FULL_DATAROOTDIR BASE_DIRECTORY "${CMAKE_INSTALL_FULL_BINDIR}"
           OUTPUT_VARIABLE bimbula_data_from_bin)
set(BIMBULA_INSTALLED_MARKER "${bimbula_data_from_bin}/metainfo/${BIMBULA_APP_ID}.metainfo.xml")

set(BIMBULA_MODULE_DIR ${CMAKE_INSTALL_LIBDIR}/bimbula)
set(bimbula_module_full_dir "${CMAKE_INSTALL_FULL_LIBDIR}/bimbula")
cmake_path(RELATIVE_PATH bimbula_module_full_dir BASE_DIRECTORY "${CMAKE_INSTALL_FULL_BINDIR}"
           OUTPUT_VARIABLE BIMBULA_MODULE_DIR_FROM_BIN)
