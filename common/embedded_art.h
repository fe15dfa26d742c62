#pragma once

#include <cstddef>

// The image files compiled into a program at build time (see cmake/embed_art.cmake).
struct EmbeddedArt {
  const char* name;  // the file name in capitals, without extension: "ICON_PROCESS"
  const unsigned char* data;
  std::size_t size;
};

extern const EmbeddedArt kEmbeddedArt[];
extern const std::size_t kEmbeddedArtCount;
