include(GNUInstallDirs)
include(CMakePackageConfigHelpers)

install(TARGETS dsview EXPORT dsviewTargets
  ARCHIVE DESTINATION ${CMAKE_INSTALL_LIBDIR}
  LIBRARY DESTINATION ${CMAKE_INSTALL_LIBDIR}
  RUNTIME DESTINATION ${CMAKE_INSTALL_BINDIR})
install(DIRECTORY ${PROJECT_SOURCE_DIR}/include/dsview DESTINATION ${CMAKE_INSTALL_INCLUDEDIR})
install(EXPORT dsviewTargets NAMESPACE dsview:: DESTINATION ${CMAKE_INSTALL_LIBDIR}/cmake/dsview)

configure_package_config_file(${PROJECT_SOURCE_DIR}/cmake/dsviewConfig.cmake.in
  ${PROJECT_BINARY_DIR}/dsviewConfig.cmake
  INSTALL_DESTINATION ${CMAKE_INSTALL_LIBDIR}/cmake/dsview)
write_basic_package_version_file(${PROJECT_BINARY_DIR}/dsviewConfigVersion.cmake
  COMPATIBILITY SameMinorVersion)
install(FILES ${PROJECT_BINARY_DIR}/dsviewConfig.cmake ${PROJECT_BINARY_DIR}/dsviewConfigVersion.cmake
  DESTINATION ${CMAKE_INSTALL_LIBDIR}/cmake/dsview)

# pkg-config: a static dsview needs libpng (and SDL2) on the link line too.
set(DSVIEW_PC_REQUIRES "libpng")
if(DSVIEW_HAVE_SDL)
  string(APPEND DSVIEW_PC_REQUIRES " sdl2")
endif()
if(BUILD_SHARED_LIBS)
  set(DSVIEW_PC_REQUIRES_FIELD "Requires.private")
else()
  set(DSVIEW_PC_REQUIRES_FIELD "Requires")
endif()
configure_file(${PROJECT_SOURCE_DIR}/cmake/dsview.pc.in ${PROJECT_BINARY_DIR}/dsview.pc @ONLY)
install(FILES ${PROJECT_BINARY_DIR}/dsview.pc DESTINATION ${CMAKE_INSTALL_LIBDIR}/pkgconfig)
