/*
 * Finds the build tree by walking up from the running program's folder to the first one holding
 * CMakeCache.txt, and the source tree from that cache's CMAKE_HOME_DIRECTORY entry. Both are
 * looked up once and shared, and every returned path is normalised and kept for the program's
 * life.
 */
#include "BuildTree.h"

#include <cstdio>
#include <cstdlib>
#include <filesystem>
#include <fstream>
#include <mutex>
#include <set>
#include <string>

namespace fs = std::filesystem;

namespace {

struct TTrees {
  fs::path Build;
  fs::path Source;
};

TTrees FindTrees()
{
  TTrees trees;
  for (fs::path dir = fs::read_symlink("/proc/self/exe").parent_path(); !dir.empty();
       dir = dir.parent_path()) {
    if (fs::exists(dir / "CMakeCache.txt")) {
      trees.Build = dir;
      break;
    }
    // The root's parent_path is the root itself, so without this check the loop would never end.
    if (dir == dir.root_path())
      break;
  }
  if (trees.Build.empty()) {
    std::fprintf(stderr, "BuildTree: no CMakeCache.txt above the test program\n");
    std::abort();
  }
  std::ifstream cache(trees.Build / "CMakeCache.txt");
  const std::string key = "CMAKE_HOME_DIRECTORY:INTERNAL=";
  for (std::string line; std::getline(cache, line);)
    if (line.rfind(key, 0) == 0)
      trees.Source = line.substr(key.size());
  return trees;
}

const TTrees& Trees()
{
  // Looked up on first use only; later calls, from any thread, share the result.
  static const TTrees trees = FindTrees();
  return trees;
}

// The paths live as long as the program: callers keep the pointer.
const char* Keep(const fs::path& Path)
{
  static std::mutex lock;
  static std::set<std::string> kept;
  const std::lock_guard<std::mutex> guard(lock);
  // A set's nodes never move, so the c_str pointer stays valid; an equal path returns the entry
  // already kept.
  return kept.insert(Path.lexically_normal().string()).first->c_str();
}

} // namespace

const char* BuildTreePath(const char* Relative)
{
  return Keep(Trees().Build / Relative);
}

const char* SourceTreePath(const char* Relative)
{
  return Keep(Trees().Source / Relative);
}
