# Installing and packaging the program. The program and its two text files
# go together into lib/orvanta/, because the Help menu looks for the readme
# and the catalog beside the program file; bin/orvanta is a relative link to
# it, so the installed tree can be moved as a whole. A desktop launcher and
# the icon in the hicolor theme complete it. `cpack -G DEB` packages the same
# tree for Debian.
if(ORVANTA_BUILD_APP)
  set(ORVANTA_PROGRAM_DIR lib/orvanta)
  set(ORVANTA_ICON_SIDES 48 64 128 256)

  install(TARGETS orvanta RUNTIME DESTINATION ${ORVANTA_PROGRAM_DIR})
  install(FILES ${CMAKE_SOURCE_DIR}/dist/orvanta.txt ${CMAKE_SOURCE_DIR}/dist/catalog.txt
          DESTINATION ${ORVANTA_PROGRAM_DIR})

  # install(FILES) copies a symbolic link as a link.
  set(ORVANTA_BIN_LINK ${CMAKE_BINARY_DIR}/install/orvanta)
  file(MAKE_DIRECTORY ${CMAKE_BINARY_DIR}/install)
  file(CREATE_LINK ../${ORVANTA_PROGRAM_DIR}/orvanta ${ORVANTA_BIN_LINK} SYMBOLIC)
  install(FILES ${ORVANTA_BIN_LINK} DESTINATION bin)

  install(FILES ${CMAKE_SOURCE_DIR}/dist/orvanta.desktop DESTINATION share/applications)

  # The icons come from the program's own drawing code, rendered at build time.
  add_executable(orvanta_make_icons ${CMAKE_SOURCE_DIR}/dist/make_icons.cpp
                 ${CMAKE_SOURCE_DIR}/dialogs/program_picture.cpp)
  target_include_directories(orvanta_make_icons PRIVATE ${CMAKE_SOURCE_DIR})
  target_link_libraries(orvanta_make_icons PRIVATE Qt6::Gui)
  set(ORVANTA_ICON_DIR ${CMAKE_BINARY_DIR}/install/icons)
  set(ORVANTA_ICON_FILES)
  foreach(side IN LISTS ORVANTA_ICON_SIDES)
    list(APPEND ORVANTA_ICON_FILES ${ORVANTA_ICON_DIR}/orvanta-${side}.png)
  endforeach()
  add_custom_command(
    OUTPUT ${ORVANTA_ICON_FILES}
    COMMAND ${CMAKE_COMMAND} -E make_directory ${ORVANTA_ICON_DIR}
    COMMAND orvanta_make_icons ${ORVANTA_ICON_DIR} ${ORVANTA_ICON_SIDES}
    DEPENDS orvanta_make_icons
    COMMENT "Drawing the program's icons"
    VERBATIM)
  add_custom_target(orvanta_icons ALL DEPENDS ${ORVANTA_ICON_FILES})
  foreach(side IN LISTS ORVANTA_ICON_SIDES)
    install(FILES ${ORVANTA_ICON_DIR}/orvanta-${side}.png
            DESTINATION share/icons/hicolor/${side}x${side}/apps RENAME orvanta.png)
  endforeach()

  set(CPACK_PACKAGE_NAME orvanta)
  set(CPACK_PACKAGE_VENDOR "Orvanta developers")
  set(CPACK_PACKAGE_CONTACT "Orvanta developers")
  set(CPACK_PACKAGE_DESCRIPTION_SUMMARY "Desktop clock showing the time you have left and your age")
  set(CPACK_PACKAGE_DESCRIPTION
      "Given your date of birth and a life expectancy, Orvanta's small window shows the current date and time, the time you have left to live and your age, refreshed every second.")
  set(CPACK_PACKAGE_VERSION ${PROJECT_VERSION})
  set(CPACK_PACKAGING_INSTALL_PREFIX /usr)
  set(CPACK_STRIP_FILES ON)
  set(CPACK_DEBIAN_FILE_NAME DEB-DEFAULT)
  set(CPACK_DEBIAN_PACKAGE_MAINTAINER "Orvanta developers")
  set(CPACK_DEBIAN_PACKAGE_SECTION utils)
  # dpkg-shlibdeps (dpkg-dev) names the Qt and C++ runtime packages the
  # program links against, so the .deb needs no hand-kept list.
  set(CPACK_DEBIAN_PACKAGE_SHLIBDEPS ON)
  include(CPack)

  if(ORVANTA_BUILD_TESTS)
    add_subdirectory(${CMAKE_SOURCE_DIR}/tests/install ${CMAKE_BINARY_DIR}/tests/install)
  endif()
endif()
