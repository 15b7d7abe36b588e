# `cmake --install` lays out a tree that runs from wherever it is put: the program finds its content beside itself.
#
#   bin/zunto, bin/zunto-web-view
#   share/zunto/app       the application folder
#   share/zunto/server    the packs, for the reserved host
install(CODE "
    if(NOT EXISTS \"${ZUNTO_CONTENT_DIR}/app/host.movie\")
        message(FATAL_ERROR \"There is no content yet: build the target 'content' first.\")
    endif()")
install(TARGETS zunto zunto-web-view DESTINATION bin)
install(DIRECTORY ${ZUNTO_CONTENT_DIR}/app ${ZUNTO_CONTENT_DIR}/server DESTINATION share/zunto)
