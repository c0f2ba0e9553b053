# Writes OUT, a C++ file that holds each of FILES as bytes under the name at
# the same place in NAMES (both separated by commas), in the table of
# vcl/shared/EmbeddedPictures.h.
#   cmake -DNAMES=... -DFILES=... -DOUT=... -P EmbedPictures.cmake
string(REPLACE "," ";" NAMES "${NAMES}")
string(REPLACE "," ";" FILES "${FILES}")
set(source "// Made by the build from the drawn pictures; see EmbedPictures.cmake.\n#include \"vcl/shared/EmbeddedPictures.h\"\n\nnamespace {\n")
set(table "")
set(index 0)
foreach(name file IN ZIP_LISTS NAMES FILES)
    file(READ ${file} hex HEX)
    file(SIZE ${file} size)
    string(REGEX REPLACE "([0-9a-f][0-9a-f])" "0x\\1," bytes "${hex}")
    string(REGEX REPLACE "(0x..,0x..,0x..,0x..,0x..,0x..,0x..,0x..,0x..,0x..,0x..,0x..,0x..,0x..,0x..,0x..,)" "\\1\n" bytes "${bytes}")
    string(APPEND source "const unsigned char picture${index}[] = {\n${bytes}};\n")
    string(APPEND table "    {u\"${name}\", picture${index}, ${size}},\n")
    math(EXPR index "${index} + 1")
endforeach()
string(APPEND source "const vcl::platform::EmbeddedPicture pictures[] = {\n${table}};\n} // namespace\n\n")
string(APPEND source "std::span<const vcl::platform::EmbeddedPicture> vcl::platform::EmbeddedPictures()\n{\n    return pictures;\n}\n")
file(WRITE ${OUT}.new "${source}")
file(RENAME ${OUT}.new ${OUT})
