#pragma once

#include <cstddef>
#include <string>

class wxBitmap;

// The image files compiled into a program at build time (see cmake/embed_art.cmake).
struct EmbeddedArt {
  const char* name;  // the file name in capitals, without extension: "ICON_PROCESS"
  const unsigned char* data;
  std::size_t size;
};

extern const EmbeddedArt kEmbeddedArt[];
extern const std::size_t kEmbeddedArtCount;

// The program's picture of that name ("ICON_PROCESS"), decoded; an invalid bitmap when the
// program holds none of that name. Built into each program beside its own table of images.
wxBitmap LoadArt(const std::string& name);
