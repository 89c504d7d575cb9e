# The Windows zip: quindral-cli.exe, the desktop program quindral.exe when it is built
# (both stripped of their symbols), and the README as Windows text (CR LF).
# The project has no licence file to add.
set(QUINDRAL_PACKAGE_NAME quindral-${PROJECT_VERSION}-windows-x86_64)
set(QUINDRAL_PACKAGE_FOLDER ${CMAKE_BINARY_DIR}/${QUINDRAL_PACKAGE_NAME})

file(READ ${PROJECT_SOURCE_DIR}/README.md readme)
string(REPLACE "\r\n" "\n" readme "${readme}")
string(REPLACE "\n" "\r\n" readme "${readme}")
file(WRITE ${QUINDRAL_PACKAGE_FOLDER}/README.txt "${readme}")
set_property(DIRECTORY APPEND PROPERTY CMAKE_CONFIGURE_DEPENDS ${PROJECT_SOURCE_DIR}/README.md)

set(QUINDRAL_PACKAGE_PROGRAMS quindral-cli)
if(TARGET quindral)
  list(APPEND QUINDRAL_PACKAGE_PROGRAMS quindral)
endif()
set(QUINDRAL_PACKAGE_COPIES)
set(QUINDRAL_PACKAGE_FILES)
set(QUINDRAL_PACKAGE_BYPRODUCTS ${CMAKE_BINARY_DIR}/${QUINDRAL_PACKAGE_NAME}.zip)
foreach(program IN LISTS QUINDRAL_PACKAGE_PROGRAMS)
  list(APPEND QUINDRAL_PACKAGE_COPIES
       COMMAND ${CMAKE_COMMAND} -E copy $<TARGET_FILE:${program}> ${CMAKE_BINARY_DIR}/${program}.exe
       COMMAND ${CMAKE_COMMAND} -E copy $<TARGET_FILE:${program}> ${QUINDRAL_PACKAGE_FOLDER}/${program}.exe
       COMMAND ${CMAKE_STRIP} ${QUINDRAL_PACKAGE_FOLDER}/${program}.exe)
  list(APPEND QUINDRAL_PACKAGE_FILES ${program}.exe)
  list(APPEND QUINDRAL_PACKAGE_BYPRODUCTS ${CMAKE_BINARY_DIR}/${program}.exe)
endforeach()

add_custom_target(windows_package
  ${QUINDRAL_PACKAGE_COPIES}
  COMMAND ${CMAKE_COMMAND} -E chdir ${QUINDRAL_PACKAGE_FOLDER}
          ${CMAKE_COMMAND} -E tar cf ${CMAKE_BINARY_DIR}/${QUINDRAL_PACKAGE_NAME}.zip --format=zip
          ${QUINDRAL_PACKAGE_FILES} README.txt
  DEPENDS ${QUINDRAL_PACKAGE_PROGRAMS}
  BYPRODUCTS ${QUINDRAL_PACKAGE_BYPRODUCTS}
  COMMENT "Packing ${QUINDRAL_PACKAGE_NAME}.zip")
