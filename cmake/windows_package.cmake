# The Windows zip: quindral-cli.exe and the README as Windows text (CR LF).
# The project has no licence file to add.
set(QUINDRAL_PACKAGE_NAME quindral-${PROJECT_VERSION}-windows-x86_64)
set(QUINDRAL_PACKAGE_FOLDER ${CMAKE_BINARY_DIR}/${QUINDRAL_PACKAGE_NAME})

file(READ ${PROJECT_SOURCE_DIR}/README.md readme)
string(REPLACE "\r\n" "\n" readme "${readme}")
string(REPLACE "\n" "\r\n" readme "${readme}")
file(WRITE ${QUINDRAL_PACKAGE_FOLDER}/README.txt "${readme}")
set_property(DIRECTORY APPEND PROPERTY CMAKE_CONFIGURE_DEPENDS ${PROJECT_SOURCE_DIR}/README.md)

add_custom_target(windows_package
  COMMAND ${CMAKE_COMMAND} -E copy $<TARGET_FILE:quindral-cli> ${CMAKE_BINARY_DIR}/quindral-cli.exe
  COMMAND ${CMAKE_COMMAND} -E copy $<TARGET_FILE:quindral-cli> ${QUINDRAL_PACKAGE_FOLDER}/quindral-cli.exe
  COMMAND ${CMAKE_COMMAND} -E chdir ${QUINDRAL_PACKAGE_FOLDER}
          ${CMAKE_COMMAND} -E tar cf ${CMAKE_BINARY_DIR}/${QUINDRAL_PACKAGE_NAME}.zip --format=zip quindral-cli.exe README.txt
  DEPENDS quindral-cli
  BYPRODUCTS ${CMAKE_BINARY_DIR}/quindral-cli.exe ${CMAKE_BINARY_DIR}/${QUINDRAL_PACKAGE_NAME}.zip
  COMMENT "Packing ${QUINDRAL_PACKAGE_NAME}.zip")
