# What a Linux desktop and Debian want beside the program: its desktop
# entry, its icon in the hicolor theme, its AppStream metadata, its manual
# page, its copyright and its changelog. These install rules are also the
# Debian package's contents (see Package.cmake). Included by the platform's
# build (vcl/qt/Platform.cmake), so every file is named from here.
include(GNUInstallDirs)

find_program(GZIP gzip REQUIRED)
set(here ${CMAKE_CURRENT_LIST_DIR})
set(compressed ${PROJECT_BINARY_DIR}/resources/compressed)

# Debian keeps manual pages and changelogs compressed, with no time stamp or
# file name in the header, so that each build gives the same bytes.
function(kubro_compress source name)
    add_custom_command(
        OUTPUT ${compressed}/${name}.gz
        COMMAND ${CMAKE_COMMAND} -E copy ${source} ${compressed}/${name}
        COMMAND ${GZIP} -9nf ${compressed}/${name}
        DEPENDS ${source}
        COMMENT "Compressing ${name}")
endfunction()
kubro_compress(${PROJECT_SOURCE_DIR}/docs/kubro.6 kubro.6)
kubro_compress(${here}/changelog changelog)
add_custom_target(compressed_docs DEPENDS ${compressed}/kubro.6.gz ${compressed}/changelog.gz)
# Built with the game, so that installing after building only the game works.
add_dependencies(kubro_resources compressed_docs)

install(FILES ${here}/kubro.desktop DESTINATION ${CMAKE_INSTALL_DATADIR}/applications)
foreach(side IN LISTS KUBRO_THEME_ICON_SIDES)
    set(size ${side}x${side})
    install(FILES ${KUBRO_DRAWN_DIR}/hicolor/${size}/apps/kubro.png DESTINATION ${CMAKE_INSTALL_DATADIR}/icons/hicolor/${size}/apps)
endforeach()
install(FILES ${here}/example.c_seed_b88caa53.kubro.metainfo.xml DESTINATION ${CMAKE_INSTALL_DATADIR}/metainfo)
install(FILES ${compressed}/kubro.6.gz DESTINATION ${CMAKE_INSTALL_MANDIR}/man6)
install(FILES ${here}/copyright ${compressed}/changelog.gz DESTINATION ${CMAKE_INSTALL_DATADIR}/doc/kubro)
