#pragma once
// A fresh folder for one test, removed with everything in it afterwards, and
// the list of the files it holds, to show that nothing else was left behind.

#include "AnsiString.h"

#include <algorithm>
#include <cstdlib>
#include <filesystem>
#include <stdexcept>
#include <string>
#include <vector>

class TTempOrdner {
 public:
  TTempOrdner() {
    std::string muster = (std::filesystem::temp_directory_path() / "teditor-test-XXXXXX").string();
    if (::mkdtemp(muster.data()) == nullptr) throw std::runtime_error("mkdtemp: " + muster);
    Ordner_ = muster;
  }
  ~TTempOrdner() {
    std::error_code egal;
    std::filesystem::remove_all(Ordner_, egal);
  }
  TTempOrdner(const TTempOrdner&) = delete;
  TTempOrdner& operator=(const TTempOrdner&) = delete;

  const std::filesystem::path& Ordner() const { return Ordner_; }
  AnsiString Pfad(const std::string& name) const { return (Ordner_ / name).string(); }

  // Every file below the folder, hidden ones included, as sorted relative paths.
  std::vector<std::string> Dateien() const {
    std::vector<std::string> namen;
    for (const auto& e : std::filesystem::recursive_directory_iterator(Ordner_))
      if (!e.is_directory()) namen.push_back(std::filesystem::relative(e.path(), Ordner_).string());
    std::sort(namen.begin(), namen.end());
    return namen;
  }

 private:
  std::filesystem::path Ordner_;
};
