/*
 * Makes a uniquely named folder for a test and deletes it with its contents at the end, and reads
 * whole files as raw bytes.
 */
#include "tests/sdk/TempFolder.h"

#include <gtest/gtest.h>
#include <stdlib.h>

#include <fstream>
#include <iterator>
#include <stdexcept>
#include <system_error>

namespace sdk::testing {

TempFolder::TempFolder() {
  // mkdtemp replaces the six X characters in place, so the string must be writable and afterwards
  // holds the real path.
  std::string pattern = (std::filesystem::path(::testing::TempDir()) / "sdk_test_XXXXXX").string();
  if (::mkdtemp(pattern.data()) == nullptr) throw std::runtime_error("cannot create a folder for the test");
  _path = pattern;
}

TempFolder::~TempFolder() {
  // With an error code a failed removal is ignored instead of thrown out of the destructor.
  std::error_code ignored;
  std::filesystem::remove_all(_path, ignored);
}

std::string ReadFile(const std::filesystem::path& path) {
  std::ifstream file(path, std::ios::binary);
  return std::string(std::istreambuf_iterator<char>(file), std::istreambuf_iterator<char>());
}

}  // namespace sdk::testing
