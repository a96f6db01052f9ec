# Debian packages of the app and of the server, one for each install component, made by
# `cmake --workflow --preset packages` (tools/packages). dpkg-shlibdeps finds the libraries that
# the programs link; the rest is what Qt loads as they run.

set(ORV_PACKAGE_MAINTAINER "BrindleOrv <root@localhost>" CACHE STRING
    "Who the packages name as their maintainer, as \"Name <address>\"")

set(CPACK_GENERATOR DEB)
set(CPACK_PACKAGE_NAME brindleorv)
set(CPACK_PACKAGE_CONTACT "${ORV_PACKAGE_MAINTAINER}")
# Each package's summary is the first line of its own description.
set(CPACK_PACKAGE_DESCRIPTION_SUMMARY "")
# The unit names the server by its installed path, so the packages put it where the build said.
set(CPACK_PACKAGING_INSTALL_PREFIX "${CMAKE_INSTALL_PREFIX}")
set(CPACK_STRIP_FILES ON)
set(CPACK_DEB_COMPONENT_INSTALL ON)
set(CPACK_COMPONENTS_ALL app server)
set(CPACK_DEBIAN_FILE_NAME DEB-DEFAULT)
set(CPACK_DEBIAN_PACKAGE_SHLIBDEPS ON)
set(CPACK_DEBIAN_PACKAGE_PRIORITY optional)
set(CPACK_DEBIAN_PACKAGE_CONTROL_STRICT_PERMISSION ON)

set(CPACK_DEBIAN_APP_PACKAGE_NAME brindleorv)
set(CPACK_DEBIAN_APP_PACKAGE_SECTION education)
set(CPACK_DEBIAN_APP_DESCRIPTION [[Geography revision and class management for secondary schools
Students work through GCSE questions in seven kinds of activity, do
their homework and fill in exam mark sheets. Teachers manage their
classes, set homework and read the reports. The app works with the
school's BrindleOrv server, from the settings file that it writes.]])
# Loaded as it runs: the QML modules that its screens and Qt's dialogs import, the SQLite driver
# for what it remembers, the browser's process for the reports, and Mesa for drawing. Its fonts
# are in the program.
set(app_depends
    libgl1-mesa-dri libqt6sql6-sqlite libqt6webenginecore6-bin
    qml6-module-qt-labs-folderlistmodel qml6-module-qt-labs-qmlmodels qml6-module-qtqml
    qml6-module-qtqml-models qml6-module-qtqml-workerscript qml6-module-qtquick
    qml6-module-qtquick-controls qml6-module-qtquick-dialogs qml6-module-qtquick-layouts
    qml6-module-qtquick-templates qml6-module-qtquick-window qml6-module-qtwebengine)
list(JOIN app_depends ", " CPACK_DEBIAN_APP_PACKAGE_DEPENDS)

set(CPACK_DEBIAN_SERVER_PACKAGE_NAME brindleorv-server)
set(CPACK_DEBIAN_SERVER_PACKAGE_SECTION net)
set(CPACK_DEBIAN_SERVER_DESCRIPTION [[Server for the BrindleOrv geography revision app
Keeps one or more schools' accounts, classes, homework and marks in a
data folder, answers the app over HTTPS and sends its mail. A systemd
unit runs it as its own user, brindleorv, in /var/lib/brindleorv.
Installing makes that user and folder, but neither enables nor starts
the service.]])
# The certificates of mail servers, and what makes the user and the folders as it is installed.
set(CPACK_DEBIAN_SERVER_PACKAGE_DEPENDS
    "ca-certificates, systemd | systemd-standalone-sysusers, systemd | systemd-standalone-tmpfiles")

# On purge, each folder that the package had made goes if it is empty.
set(tmpfiles "${PROJECT_SOURCE_DIR}/server/system/brindleorv.tmpfiles")
set_property(DIRECTORY APPEND PROPERTY CMAKE_CONFIGURE_DEPENDS "${tmpfiles}")
file(STRINGS "${tmpfiles}" made REGEX "^d ")
list(TRANSFORM made REPLACE "^d ([^ ]+) .*" "\\1")
list(JOIN made " " ORV_MADE_FOLDERS)
set(scripts "${PROJECT_BINARY_DIR}/package/server")
configure_file(server/system/package/postrm.in "${scripts}/postrm" @ONLY)
configure_file(server/system/package/postinst "${scripts}/postinst" COPYONLY)
configure_file(server/system/package/prerm "${scripts}/prerm" COPYONLY)
set(CPACK_DEBIAN_SERVER_PACKAGE_CONTROL_EXTRA
    "${scripts}/postinst" "${scripts}/prerm" "${scripts}/postrm")

include(CPack)
