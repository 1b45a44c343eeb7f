# cmake -DMODULE=file -DTEMPLATE=web_module_blob.cpp.in -DOUTPUT=file -P DsviewEmbedModule.cmake
# Writes OUTPUT from TEMPLATE for MODULE. The module's hash is in the text, so
# that a compiler cache sees a new module as a new source.
file(SHA256 "${MODULE}" DSVIEW_WEB_MODULE_HASH)
if(MODULE MATCHES "[\"\\\\]")
  message(FATAL_ERROR "the web module's path holds a quote or a backslash: ${MODULE}")
endif()
set(DSVIEW_WEB_MODULE_PATH "${MODULE}")
get_filename_component(DSVIEW_WEB_MODULE_NAME "${MODULE}" NAME)
configure_file("${TEMPLATE}" "${OUTPUT}" @ONLY)
