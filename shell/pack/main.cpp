// pocketbench-pack <export folder> <blob file> <index source> [<cache folder>]
#include <exception>
#include <fstream>
#include <iostream>

#include "store_packing.hpp"

namespace {

// Packs an export folder into two outputs: the compressed blobs laid end to end, and C++ source
// for the index whose offsets point into them. Both are derived from one PackedStore, so they only
// fit together when they describe the same pack. Standard exceptions from reading, packing or
// writing end up in main as a message and exit status 1.
void write_file(const std::filesystem::path& path, const std::string& contents) {
  std::filesystem::create_directories(path.parent_path());
  std::ofstream out(path, std::ios::binary | std::ios::trunc);
  out << contents;
  if (!out) throw std::runtime_error("cannot write " + path.string());
}

}  // namespace

int main(int argc, char** argv) {
  // argc counts the program name too, so three paths make 4 and the optional cache folder makes 5.
  if (argc != 4 && argc != 5) {
    std::cerr << "usage: pocketbench-pack <export folder> <blob file> <index source> [<cache folder>]\n";
    return 2;
  }
  try {
    namespace pack = pocketbench::pack;
    const auto cache_dir = argc == 5 ? std::optional<std::filesystem::path>(argv[4]) : std::nullopt;
    const pack::PackedStore store = pack::pack_files(pack::read_site_files(argv[1]), cache_dir);
    const std::string blobs = pack::blob_file_contents(store);
    write_file(argv[2], blobs);
    write_file(argv[3], pack::index_source(store));
    std::cout << "content store: " << store.entries.size() << " entries, " << store.blobs.size() << " blobs, "
              << blobs.size() << " bytes compressed, " << store.script_digests.size() << " scripts\n";
  } catch (const std::exception& error) {
    std::cerr << "pocketbench-pack: " << error.what() << "\n";
    return 1;
  }
  return 0;
}
