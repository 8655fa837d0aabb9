# What every program we ship gets: a linker map (the record of what went into it, read by the
# notices check) and, on Windows, the load configuration directory written after the link.
function(quillet_shipped_program target)
  set(map ${CMAKE_CURRENT_BINARY_DIR}/${target}.map)
  target_link_options(${target} PRIVATE -Wl,-Map,${map})
  set_property(TARGET ${target} PROPERTY QUILLET_LINK_MAP ${map})
  set_property(GLOBAL APPEND PROPERTY QUILLET_SHIPPED_PROGRAMS ${target})
  if(WIN32)
    add_custom_command(TARGET ${target} POST_BUILD
      COMMAND ${PROJECT_SOURCE_DIR}/cmake/set_load_config $<TARGET_FILE:${target}> ${map}
      VERBATIM)
  endif()
endfunction()
