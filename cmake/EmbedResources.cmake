# Compiles a file into a target as a byte array, so that the program needs no file beside
# it at run time.
#
#   qm_embed_resource(<target> <symbol> <file>)
#
# makes the header "embedded/<symbol>.h" available to the target, which declares
#   extern const unsigned char <symbol>[];
#   extern const std::size_t <symbol>_size;
# The array is regenerated at build time whenever the file changes.

set(QM_EMBED_FILE_SCRIPT "${CMAKE_CURRENT_LIST_DIR}/EmbedFile.cmake")

function(qm_embed_resource target symbol file)
  get_filename_component(input "${file}" ABSOLUTE)
  set(out_dir "${CMAKE_CURRENT_BINARY_DIR}/embedded")
  set(header "${out_dir}/${symbol}.h")
  set(source "${out_dir}/${symbol}.cpp")

  file(WRITE "${header}.in"
       "#pragma once\n\n#include <cstddef>\n\n"
       "extern const unsigned char ${symbol}[];\n"
       "extern const std::size_t ${symbol}_size;\n")
  configure_file("${header}.in" "${header}" COPYONLY)

  add_custom_command(
    OUTPUT "${source}"
    COMMAND ${CMAKE_COMMAND} -DINPUT=${input} -DOUTPUT=${source} -DSYMBOL=${symbol}
            -P "${QM_EMBED_FILE_SCRIPT}"
    DEPENDS "${input}" "${QM_EMBED_FILE_SCRIPT}"
    COMMENT "Embedding ${file}"
    VERBATIM)
  target_sources(${target} PRIVATE "${source}")
  target_include_directories(${target} PRIVATE "${CMAKE_CURRENT_BINARY_DIR}")
endfunction()
