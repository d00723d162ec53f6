/*
 * Chooses a response's content type from its leading bytes, falling back to the extension in the
 * requested path. The checks run in order and the first match wins: the signature table, then RIFF
 * and ISO media containers, then bitmaps and bare MPEG audio frames. Each check tests the length
 * before it reads, so short or empty content simply fails to match.
 */
#include "content_type.hpp"

#include <array>
#include <cstdint>
#include <utility>

namespace pocketbench {
namespace {

bool at(std::string_view content, std::size_t offset, std::string_view signature) {
  // The size test comes first because substr throws when the offset lies beyond the end.
  return content.size() >= offset + signature.size() && content.substr(offset, signature.size()) == signature;
}

// The caller must make sure that four bytes exist at the offset. The bytes 36 00 00 00 (hex) give
// 54; the cast to unsigned char keeps bytes above 0x7F from being sign-extended into the higher
// bits.
std::uint32_t little_endian_u32(std::string_view content, std::size_t offset) {
  std::uint32_t value = 0;
  for (std::size_t i = 0; i < 4; ++i) {
    value |= static_cast<std::uint32_t>(static_cast<unsigned char>(content[offset + i])) << (8 * i);
  }
  return value;
}

std::optional<std::string_view> sniff_iso_media(std::string_view content) {
  // "ftyp" at offset 4 proves only 8 bytes, so the brand at 8 to 11 needs its own length check.
  // Brands not listed below count as MP4.
  if (!at(content, 4, "ftyp") || content.size() < 12) return std::nullopt;
  const std::string_view brand = content.substr(8, 4);
  if (brand == "avif" || brand == "avis") return "image/avif";
  if (brand == "heic" || brand == "heix" || brand == "mif1" || brand == "msf1") return "image/heif";
  if (brand == "qt  ") return "video/quicktime";
  if (brand == "M4A ") return "audio/m4a";
  return "video/mp4";
}

std::optional<std::string_view> sniff_riff(std::string_view content) {
  if (!at(content, 0, "RIFF")) return std::nullopt;
  // Bytes 4 to 7 hold the chunk size and are skipped; the form name follows at 8.
  if (at(content, 8, "WEBP")) return "image/webp";
  if (at(content, 8, "WAVE")) return "audio/x-wav";
  if (at(content, 8, "AVI ")) return "video/x-msvideo";
  return std::nullopt;
}

// "BM" alone would match ordinary text: also require the reserved fields to be zero.
bool is_bitmap(std::string_view content) {
  // The 14-byte minimum covers both four-byte reads, at 6 and at 10. The second is the offset of
  // the pixel data, which must fall inside the content.
  return at(content, 0, "BM") && content.size() >= 14 && little_endian_u32(content, 6) == 0 &&
         little_endian_u32(content, 10) < content.size();
}

bool is_mpeg_audio_frame(std::string_view content) {
  if (content.size() < 2 || static_cast<unsigned char>(content[0]) != 0xFF) return false;
  const auto second = static_cast<unsigned char>(content[1]);
  return second == 0xFB || second == 0xF3 || second == 0xF2;
}

// Signatures containing a zero byte carry an explicit length, since a plain literal would end at
// the first zero: "\0asm" would become empty and match everything. The array size must equal the
// number of rows for the same reason, as a surplus slot would hold an empty signature.
constexpr std::array<std::pair<std::string_view, std::string_view>, 21> leading_signatures{{
    {"\x89PNG\r\n\x1a\n", "image/png"},
    {"\xFF\xD8\xFF", "image/jpeg"},
    {"GIF87a", "image/gif"},
    {"GIF89a", "image/gif"},
    {std::string_view("\0\0\1\0", 4), "image/vnd.microsoft.icon"},
    {std::string_view("II*\0", 4), "image/tiff"},
    {std::string_view("MM\0*", 4), "image/tiff"},
    {"\x1A\x45\xDF\xA3", "video/webm"},
    {"OggS", "audio/ogg"},
    {"fLaC", "audio/x-flac"},
    {"ID3", "audio/mpeg"},
    {"%PDF-", "application/pdf"},
    {"PK\x03\x04", "application/zip"},
    {"\x1F\x8B", "application/gzip"},
    {"7z\xBC\xAF\x27\x1C", "application/x-7z-compressed"},
    {"Rar!\x1A\x07", "application/vnd.rar"},
    {"wOFF", "font/woff"},
    {"wOF2", "font/woff2"},
    {std::string_view("\0\1\0\0\0", 5), "font/ttf"},
    {std::string_view("OTTO\0", 5), "font/otf"},
    {std::string_view("\0asm", 4), "application/wasm"},
}};

constexpr std::array<std::pair<std::string_view, std::string_view>, 17> extension_types{{
    {"css", "text/css"},
    {"less", "text/css"},
    {"sass", "text/css"},
    {"styl", "text/css"},
    {"csv", "text/csv"},
    {"html", "text/html"},
    {"ico", "image/vnd.microsoft.icon"},
    {"js", "text/javascript"},
    {"mjs", "text/javascript"},
    {"json", "application/json"},
    {"jsonld", "application/ld+json"},
    {"mp4", "video/mp4"},
    {"bin", "application/octet-stream"},
    {"rtf", "application/rtf"},
    {"svg", "image/svg+xml"},
    {"txt", "text/plain"},
    {"wasm", "application/wasm"},
}};

}  // namespace

std::optional<std::string_view> sniff_binary_type(std::string_view content) {
  for (const auto& [signature, type] : leading_signatures) {
    if (at(content, 0, signature)) return type;
  }
  if (auto type = sniff_riff(content)) return type;
  if (auto type = sniff_iso_media(content)) return type;
  if (is_bitmap(content)) return "image/bmp";
  // Tested last, as two bytes are weak evidence. Files that begin with an ID3 tag have already
  // matched in the table.
  if (is_mpeg_audio_frame(content)) return "audio/mpeg";
  return std::nullopt;
}

std::string_view type_for_extension(std::string_view path) {
  // The search covers the whole path and the comparison is case-sensitive: "/a.b/c" yields "b/c"
  // and "/x.JS" yields "JS", and both end up as text/html.
  const auto dot = path.rfind('.');
  if (dot == std::string_view::npos) return "text/html";
  const std::string_view extension = path.substr(dot + 1);
  for (const auto& [name, type] : extension_types) {
    if (name == extension) return type;
  }
  return "text/html";
}

std::string_view content_type_for(std::string_view requested_path, std::string_view content) {
  // Content normally outranks the name, so a ".txt" path with PNG bytes is sent as image/png. A
  // ".svg" path skips the sniffing and gets image/svg+xml whatever its bytes.
  if (!requested_path.ends_with(".svg")) {
    if (auto type = sniff_binary_type(content)) return *type;
  }
  return type_for_extension(requested_path);
}

}  // namespace pocketbench
