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

# pkg-config: a static dsview needs libpng on the link line too, and the
# window and web backends the dynamic loader's functions (SDL2 and the web
# view's server are loaded at run time, never linked).
set(DSVIEW_PC_REQUIRES "libpng zlib")
set(DSVIEW_PC_LIBS "")
if((DSVIEW_HAVE_SDL OR DSVIEW_HAVE_WEB) AND NOT BUILD_SHARED_LIBS)
  foreach(lib ${CMAKE_DL_LIBS})
    string(APPEND DSVIEW_PC_LIBS " -l${lib}")
  endforeach()
endif()
if(BUILD_SHARED_LIBS)
  set(DSVIEW_PC_REQUIRES_FIELD "Requires.private")
else()
  set(DSVIEW_PC_REQUIRES_FIELD "Requires")
endif()
# The prefix is found from where the file lies (pkg-config's pcfiledir), so
# that `cmake --install build --prefix P` works for any P, not only for the
# prefix given at configure time. Absolute install directories stay as given.
if(IS_ABSOLUTE "${CMAKE_INSTALL_LIBDIR}")
  set(DSVIEW_PC_PREFIX "${CMAKE_INSTALL_PREFIX}")
  set(DSVIEW_PC_LIBDIR "${CMAKE_INSTALL_LIBDIR}")
else()
  file(RELATIVE_PATH DSVIEW_PC_UP "/dsview-prefix/${CMAKE_INSTALL_LIBDIR}/pkgconfig" "/dsview-prefix")
  string(REGEX REPLACE "/$" "" DSVIEW_PC_UP "${DSVIEW_PC_UP}")
  set(DSVIEW_PC_PREFIX "\${pcfiledir}/${DSVIEW_PC_UP}")
  set(DSVIEW_PC_LIBDIR "\${prefix}/${CMAKE_INSTALL_LIBDIR}")
endif()
if(IS_ABSOLUTE "${CMAKE_INSTALL_INCLUDEDIR}")
  set(DSVIEW_PC_INCLUDEDIR "${CMAKE_INSTALL_INCLUDEDIR}")
else()
  set(DSVIEW_PC_INCLUDEDIR "\${prefix}/${CMAKE_INSTALL_INCLUDEDIR}")
endif()
configure_file(${PROJECT_SOURCE_DIR}/cmake/dsview.pc.in ${PROJECT_BINARY_DIR}/dsview.pc @ONLY)
install(FILES ${PROJECT_BINARY_DIR}/dsview.pc DESTINATION ${CMAKE_INSTALL_LIBDIR}/pkgconfig)
