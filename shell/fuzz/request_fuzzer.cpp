// libFuzzer target: any request target resolves to a file of the store (the home page at worst),
// never outside it, and never crashes. Run with `make fuzz`.

#include <cstdint>
#include <cstdlib>
#include <set>
#include <string>
#include <string_view>
#include <vector>

#include "content_store.hpp"
#include "request.hpp"
#include "store_packing.hpp"

namespace {

using namespace pocketbench;

// Packs six small files in memory and passes each fuzz input to serve_request as the request
// target, aborting unless the answer has status 200 and a body equal to one of those files. The
// entries hold views of the keys in packed, and the ContentStore holds spans over this object, so
// it must outlive the store and stay in place. Members initialise in declaration order, which
// matters because packed is made from files and blob_data from packed.
struct FuzzStore {
  std::vector<pack::SiteFile> files{
      {"/index.html", "home"},          {"/text-tools.html", "category"}, {"/text-tools/case-converter.html", "tool"},
      {"/assets/app.js", "script"},     {"/icon.png", "\x89PNG\r\n\x1a\n"}, {"/a b/%41.txt", "odd name"},
  };
  pack::PackedStore packed = pack::pack_files(files);
  std::string blob_data = pack::blob_file_contents(packed);
  std::vector<StoreEntry> entries;
  std::set<std::string> contents;

  FuzzStore() {
    const std::vector<std::size_t> offsets = pack::blob_offsets(packed);
    for (const auto& entry : packed.entries) {
      entries.push_back({entry.key, offsets[entry.blob_index], packed.blobs[entry.blob_index].size(), entry.raw_size});
    }
    for (const auto& file : files) contents.insert(file.bytes);
  }
};

}  // namespace

extern "C" int LLVMFuzzerTestOneInput(const std::uint8_t* data, std::size_t size) {
  // These statics are built on the first input and reused, so packing is not repeated for later
  // ones. fuzz_store comes first because store points into it.
  static const FuzzStore fuzz_store;
  static const ContentStore store(fuzz_store.entries,
                                  {reinterpret_cast<const std::uint8_t*>(fuzz_store.blob_data.data()),
                                   fuzz_store.blob_data.size()},
                                  {});
  static const Log quiet(LogLevel::error, [](LogLevel, std::string_view) {});

  const std::string_view target(reinterpret_cast<const char*>(data), size);
  const Response response = serve_request(store, target, quiet);
  if (response.status != 200 || !fuzz_store.contents.contains(response.body)) std::abort();
  return 0;
}
