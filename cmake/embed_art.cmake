# Turns image files into a C++ source of byte arrays, so the program needs no file beside it.
# Script mode: cmake -DOUTPUT=art.cpp -DHEADER=embedded_art.h "-DFILES=a.png;b.png" -P embed_art.cmake
# Each file becomes the entry named after it in capitals: icon_a_app_32.png -> "ICON_A_APP_32".
string(REPEAT "0x..," 16 sixteen_bytes)
set(temp "${OUTPUT}.tmp")
file(WRITE "${temp}"
     "// Generated at build time from the image files: edit the images, not this file.\n"
     "#include \"${HEADER}\"\n\nnamespace {\n")
set(entries "")
list(LENGTH FILES count)
foreach(file IN LISTS FILES)
  get_filename_component(stem "${file}" NAME_WE)
  string(TOUPPER "${stem}" name)
  string(MAKE_C_IDENTIFIER "k_${stem}" array)
  file(READ "${file}" hex HEX)
  string(REGEX REPLACE "([0-9a-f][0-9a-f])" "0x\\1," bytes "${hex}")
  string(REGEX REPLACE "(${sixteen_bytes})" "\\1\n    " bytes "${bytes}")
  file(APPEND "${temp}" "const unsigned char ${array}[] = {\n    ${bytes}};\n")
  string(APPEND entries "    {\"${name}\", ${array}, sizeof ${array}},\n")
endforeach()
file(APPEND "${temp}" "}  // namespace\n\nconst EmbeddedArt kEmbeddedArt[] = {\n${entries}};\n"
     "const std::size_t kEmbeddedArtCount = ${count};\n")
file(COPY_FILE "${temp}" "${OUTPUT}" ONLY_IF_DIFFERENT)
file(REMOVE "${temp}")
