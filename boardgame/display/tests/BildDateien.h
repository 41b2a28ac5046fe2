#pragma once
// Picture files for the tests, built byte by byte in the file layout, and a
// temporary folder that removes itself.

#include "Colors.h"

#include <bit>
#include <cstdint>
#include <filesystem>
#include <fstream>
#include <string>
#include <utility>
#include <vector>

#include <unistd.h>

namespace bildtest {

struct Block {
  std::uint8_t Befehl = 1;
  TColor Fuellung = clNone;
  TColor Linie = clNone;
  double Teiler = 0;
  std::vector<std::pair<double, double>> Punkte;
};

inline void Int32(std::string& out, std::int32_t v) {
  const auto u = static_cast<std::uint32_t>(v);
  for (int i = 0; i < 4; ++i) out += static_cast<char>((u >> (8 * i)) & 0xFF);
}

inline void Float64(std::string& out, double v) {
  const auto u = std::bit_cast<std::uint64_t>(v);
  for (int i = 0; i < 8; ++i) out += static_cast<char>((u >> (8 * i)) & 0xFF);
}

inline void BlockBytes(std::string& out, const Block& b) {
  out += static_cast<char>(b.Befehl);
  Int32(out, b.Fuellung);
  Int32(out, b.Linie);
  Float64(out, b.Teiler);
  Int32(out, static_cast<std::int32_t>(b.Punkte.size()));
  for (const auto& [x, y] : b.Punkte) {
    Float64(out, x);
    Float64(out, y);
  }
}

// A whole file: code, count and blocks.
inline std::string Datei(const std::vector<Block>& bloecke, std::int32_t code = 7) {
  std::string out;
  Int32(out, code);
  Int32(out, static_cast<std::int32_t>(bloecke.size()));
  for (const Block& b : bloecke) BlockBytes(out, b);
  return out;
}

// A square filling the middle half of the rectangle, in one colour, no line.
inline Block Quadrat(TColor farbe) {
  return Block{1, farbe, clNone, 0, {{4, 4}, {4.0 / 3, 4}, {4.0 / 3, 4.0 / 3}, {4, 4.0 / 3}}};
}

class TempOrdner {
 public:
  TempOrdner() {
    std::string muster = (std::filesystem::temp_directory_path() / "bvftestXXXXXX").string();
    if (!mkdtemp(muster.data())) throw std::runtime_error("no temporary folder");
    pfad_ = muster;
  }
  ~TempOrdner() {
    std::error_code ec;
    std::filesystem::remove_all(pfad_, ec);
  }
  TempOrdner(const TempOrdner&) = delete;
  TempOrdner& operator=(const TempOrdner&) = delete;

  // The folder with a trailing slash.
  std::string Pfad() const { return pfad_.string() + "/"; }

  std::string Schreiben(const std::string& name, const std::string& bytes) const {
    const std::filesystem::path datei = pfad_ / name;
    std::ofstream out(datei, std::ios::binary | std::ios::trunc);
    out.write(bytes.data(), static_cast<std::streamsize>(bytes.size()));
    return datei.string();
  }

 private:
  std::filesystem::path pfad_;
};

}  // namespace bildtest
