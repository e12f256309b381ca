// What the digests of tools/ share: a running FNV-1a hash of printed lines, and a double written
// with every digit it holds (%.17g), so that any change of a figure changes the hash.
#pragma once

#include <cstdint>
#include <cstdio>
#include <string>

namespace digest {

struct Digest {
  std::uint64_t h = 14695981039346656037ULL;
  long lines = 0;
  bool list = false;  // print every line hashed, for a comparison line by line
  const char *tag = "";
  void add(const std::string &line) {
    for (const char c : line + "\n") {
      h ^= static_cast<unsigned char>(c);
      h *= 1099511628211ULL;
    }
    ++lines;
    if (list) std::printf("%s %s\n", tag, line.c_str());
  }
};

inline std::string G(double x) {
  char s[40];
  std::snprintf(s, sizeof s, "%.17g", x);
  return s;
}

}  // namespace digest
