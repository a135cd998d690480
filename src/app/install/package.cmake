# The Debian package: `cpack -G DEB` in the build folder makes zovuz_<version>_amd64.deb from the install rules of
# the component "zovuz", under /usr. Its dependencies are what dpkg-shlibdeps finds the binaries linked against,
# plus what the programs load only at run time: the General MIDI sound font FluidSynth plays with, Qt's Czech
# texts, Qt's platform plugins (xcb, offscreen; wayland recommended) and its SVG image and icon plugins, with
# which its dialogs draw themed icons, and the font the windows are tested with.

set(CPACK_GENERATOR DEB)
set(CPACK_PACKAGE_NAME zovuz)
set(CPACK_PACKAGE_VERSION ${PROJECT_VERSION})
set(CPACK_PACKAGING_INSTALL_PREFIX /usr)
set(CPACK_COMPONENTS_ALL zovuz)
set(CPACK_STRIP_FILES ON)
set(CPACK_PACKAGE_VENDOR Zovuz)
set(CPACK_PACKAGE_DESCRIPTION_SUMMARY "cave game with a dog, with cave and collection editors")
# The extended description under the summary: CPack indents each line; "." stands for an empty line.
set(CPACK_DEBIAN_PACKAGE_DESCRIPTION "Zovuz is a single-player cave game. You steer a dog, Zovuz, through caves of
earth, stones, diamonds, walls, fireflies, butterflies, flies, amoeba, slime
and magic walls: dig, dodge falling stones, collect enough diamonds to open
the exit, and play a collection of caves one after another. Won games can be
recorded and replayed. All texts of the game are Czech.
.
Cave designers get a cave editor, a collection editor and zovuz-tool, which
inspects collections, replays recordings and proves caves winnable from the
command line. The three earlier editions of the game, 0.999, 0.99 and 0.9,
come as programs of their own.")

set(CPACK_DEBIAN_FILE_NAME DEB-DEFAULT)
set(CPACK_DEBIAN_PACKAGE_MAINTAINER "Zovuz <info@zovuz.cz>")
set(CPACK_DEBIAN_PACKAGE_SECTION games)
set(CPACK_DEBIAN_PACKAGE_PRIORITY optional)
set(CPACK_DEBIAN_PACKAGE_HOMEPAGE https://zovuz.cz/)
set(CPACK_DEBIAN_PACKAGE_SHLIBDEPS ON)
# The platform plugins come with libqt6gui6 and the SVG plugins with libqt6svg6, which dpkg-shlibdeps names.
set(CPACK_DEBIAN_PACKAGE_DEPENDS "timgm6mb-soundfont, qt6-translations-l10n, fonts-dejavu-core")
set(CPACK_DEBIAN_PACKAGE_RECOMMENDS "qt6-wayland")

include(CPack)
