# Installs the desktop entry the build wrote, naming the editor where it is
# being installed. Run by cmake --install after the variables below are set.
set(editor "${CMAKE_INSTALL_PREFIX}/${QUILLAN_EDITOR_BELOW_PREFIX}")
# Exec quotes the path, so backslashes and quotes in it are escaped.
string(REPLACE [[\]] [[\\]] editor "${editor}")
string(REPLACE [["]] [[\"]] editor "${editor}")
file(READ "${QUILLAN_DESKTOP_TEMPLATE}" entry)
string(REPLACE "@QUILLAN_EDITOR@" "${editor}" entry "${entry}")
set(target "$ENV{DESTDIR}${CMAKE_INSTALL_PREFIX}/${QUILLAN_APPLICATIONS_BELOW_PREFIX}/quillan.desktop")
message(STATUS "Installing: ${target}")
file(WRITE "${target}" "${entry}")
