# The Debian package, made by CPack from what the install rules install:
# tools/build-package makes it, tests/package checks it.
set(CPACK_GENERATOR DEB)
set(CPACK_PACKAGE_NAME kubro)
set(CPACK_PACKAGE_VERSION ${PROJECT_VERSION})
set(CPACK_PACKAGING_INSTALL_PREFIX /usr)
set(KUBRO_PACKAGE_MAINTAINER "Seed b88caa53 maintainers <maintainers@users.noreply.c-seed-b88caa53.example>"
    CACHE STRING "The Debian package's Maintainer field")
set(CPACK_PACKAGE_CONTACT ${KUBRO_PACKAGE_MAINTAINER})
set(CPACK_PACKAGE_DESCRIPTION_SUMMARY "puzzle game: line up five balls of one colour")
set(CPACK_PACKAGE_DESCRIPTION
    "Кубро is a small puzzle game with a Russian interface, played with the mouse.
Balls of five colours stand on a 10 × 10 board; move them along free paths
to line up five or more of one colour in a row, a column or a diagonal, and
they vanish, one point per ball. Every move that removes nothing brings three
new balls; when they fill the board the game is lost and a new one begins.")

# Native: no Debian revision, the package's version is the game's.
set(CPACK_DEBIAN_FILE_NAME DEB-DEFAULT)
set(CPACK_DEBIAN_PACKAGE_SECTION games)
set(CPACK_DEBIAN_PACKAGE_PRIORITY optional)
set(CPACK_DEBIAN_PACKAGE_SHLIBDEPS ON)
if(CMAKE_CROSSCOMPILING)
    # CPack would name this machine's architecture; the package's is the one
    # of the multiarch triplet the toolchain builds for (arm64, armhf).
    execute_process(COMMAND dpkg-architecture -t ${CMAKE_LIBRARY_ARCHITECTURE} -q DEB_HOST_ARCH
        OUTPUT_VARIABLE CPACK_DEBIAN_PACKAGE_ARCHITECTURE OUTPUT_STRIP_TRAILING_WHITESPACE ERROR_QUIET
        COMMAND_ERROR_IS_FATAL ANY)
endif()
# The fonts the window is drawn in: Andika stands in for Comic Sans MS,
# DejaVu Sans for MS Sans Serif. The toolkit's Wayland platform, which the
# toolkit loads rather than links: the game runs on it in a Wayland session
# without XWayland, and in one whose screens are scaled.
set(CPACK_DEBIAN_PACKAGE_DEPENDS "fonts-sil-andika, fonts-dejavu-core, qt6-wayland")
set(CPACK_DEBIAN_COMPRESSION_TYPE xz)

# What Debian's tools would do: directories 0755, the program stripped and,
# as dh_strip does, without the compiler's notes.
set(CPACK_STRIP_FILES ON)
set(CPACK_INSTALL_DEFAULT_DIRECTORY_PERMISSIONS
    OWNER_READ OWNER_WRITE OWNER_EXECUTE GROUP_READ GROUP_EXECUTE WORLD_READ WORLD_EXECUTE)
install(CODE "
    if(CMAKE_INSTALL_DO_STRIP)
        execute_process(
            COMMAND \"${CMAKE_STRIP}\" --remove-section=.comment --remove-section=.note
                \"\$ENV{DESTDIR}\${CMAKE_INSTALL_PREFIX}/${CMAKE_INSTALL_BINDIR}/$<TARGET_FILE_NAME:kubro>\"
            COMMAND_ERROR_IS_FATAL ANY)
    endif()")

include(CPack)
