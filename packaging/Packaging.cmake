# Installing the calculator as a desktop program, and its Debian package.
#
#   cmake --install <build> --prefix /usr/local   # or DESTDIR=... for staging
#   cd <build> && cpack -G DEB                    # quorvane_<version>_<arch>.deb
#
# Installed: bin/quorvane, the desktop entry, the AppStream metainfo and the
# application icon in the hicolor theme at several sizes and as a scalable
# picture, from the program's own vector icon.

include(GNUInstallDirs)

set(QV_APP_ID com.brindlecove.Quorvane)
set(QV_PACKAGING_DIR ${CMAKE_CURRENT_LIST_DIR})
set(QV_DESKTOP_FILE ${QV_PACKAGING_DIR}/${QV_APP_ID}.desktop)
set(QV_METAINFO_FILE ${QV_PACKAGING_DIR}/${QV_APP_ID}.metainfo.xml)
# Square sizes of the hicolor theme the icon is installed at.
set(QV_ICON_SIZES 16 22 24 32 48 64 128 256)

if(TARGET quorvane)
  install(TARGETS quorvane RUNTIME DESTINATION ${CMAKE_INSTALL_BINDIR})
endif()

install(FILES ${QV_DESKTOP_FILE} DESTINATION ${CMAKE_INSTALL_DATADIR}/applications)
install(FILES ${QV_METAINFO_FILE} DESTINATION ${CMAKE_INSTALL_DATADIR}/metainfo)

# The icon: the pictures res/ draws from res/icons/ at build time, one per
# size, and the vector source as the scalable icon, under the application id.
foreach(_size IN LISTS QV_ICON_SIZES)
  install(FILES ${QV_ICON_DIR}/calculator-${_size}.png
          DESTINATION ${CMAKE_INSTALL_DATADIR}/icons/hicolor/${_size}x${_size}/apps
          RENAME ${QV_APP_ID}.png)
endforeach()
install(FILES ${QV_APP_ICON_SVG} DESTINATION ${CMAKE_INSTALL_DATADIR}/icons/hicolor/scalable/apps
        RENAME ${QV_APP_ID}.svg)

if(QV_BUILD_TESTS)
  find_program(QV_DESKTOP_FILE_VALIDATE desktop-file-validate)
  find_program(QV_APPSTREAMCLI appstreamcli)
  if(QV_DESKTOP_FILE_VALIDATE)
    add_test(NAME packaging.desktop-entry-valid
             COMMAND ${QV_DESKTOP_FILE_VALIDATE} ${QV_DESKTOP_FILE})
    # desktop-file-validate reports problems but may still exit 0 for hints.
    set_tests_properties(packaging.desktop-entry-valid PROPERTIES FAIL_REGULAR_EXPRESSION
                                                                  "error:|warning:")
  else()
    message(WARNING "desktop-file-validate not found: the desktop entry is not checked")
  endif()
  if(QV_APPSTREAMCLI)
    add_test(NAME packaging.metainfo-valid
             COMMAND ${QV_APPSTREAMCLI} validate --no-net --strict ${QV_METAINFO_FILE})
  else()
    message(WARNING "appstreamcli not found: the metainfo file is not checked")
  endif()
  # Installs into a scratch folder and checks every file a desktop needs is there.
  add_test(NAME packaging.install-layout
           COMMAND ${CMAKE_COMMAND} -DBUILD_DIR=${CMAKE_BINARY_DIR}
                   -DSTAGE=${CMAKE_CURRENT_BINARY_DIR}/packaging/stage -DAPP_ID=${QV_APP_ID}
                   "-DICON_SIZES=${QV_ICON_SIZES}" -P ${QV_PACKAGING_DIR}/CheckInstall.cmake)
endif()

# --- Debian package -------------------------------------------------------------
set(CPACK_GENERATOR DEB)
set(CPACK_PACKAGE_NAME quorvane)
set(CPACK_PACKAGE_VENDOR "Brindlecove")
set(CPACK_PACKAGE_VERSION ${PROJECT_VERSION})
set(CPACK_PACKAGE_DESCRIPTION_SUMMARY "Trade calculator for currency traders")
set(CPACK_PACKAGE_DESCRIPTION
    "Quorvane works out the missing figure of a currency trade: lots, leverage,
open price, stop-loss or take-profit price, loss or profit, with the
commission, the swap and the instrument's coefficients taken into account.
It also shows the value of one pip, the pips to both targets and the
profit/loss ratio. Instruments are kept as named templates.")
set(CPACK_PACKAGE_CONTACT "Brindlecove Software <support@quorvane.example>")
set(CPACK_DEBIAN_PACKAGE_MAINTAINER "Brindlecove Software <support@quorvane.example>")
set(CPACK_DEBIAN_PACKAGE_SECTION math)
set(CPACK_DEBIAN_PACKAGE_PRIORITY optional)
set(CPACK_DEBIAN_FILE_NAME DEB-DEFAULT)
# The shared libraries' packages (Qt 6 widgets and what they need) come from
# dpkg-shlibdeps; the figure font's metric-compatible fallback is a data
# package it cannot see.
set(CPACK_DEBIAN_PACKAGE_SHLIBDEPS ON)
set(CPACK_DEBIAN_PACKAGE_DEPENDS "fonts-liberation")
# Qt's platform themes that bring the desktop's own file dialog to the report's
# "Save": the GTK one (GNOME and the other GTK desktops, chosen by Qt there)
# and the desktop portal (chosen in Flatpak and Snap, or by the session). Qt's
# Wayland platform plugin, for a Wayland session without XWayland. Qt's own
# catalogues, so that its dialogs and buttons speak the calculator's language.
set(CPACK_DEBIAN_PACKAGE_RECOMMENDS
    "qt6-gtk-platformtheme, qt6-xdgdesktopportal-platformtheme, qt6-wayland, qt6-translations-l10n")
set(CPACK_STRIP_FILES ON)
set(CPACK_PACKAGING_INSTALL_PREFIX /usr)
include(CPack)
