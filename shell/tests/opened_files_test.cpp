/*
 * Tests how files named by the user are described, listed as JSON and served under the __opened
 * paths. The fixture gives each test a temporary folder of real files. Tests either inspect one
 * path directly or add batches to OpenedFiles and request answers by batch number and file
 * position, reading the content through the descriptor in the answer. Failures such as missing
 * files, folders, pipes and denied permission are expected as messages or 404 answers.
 */
#include <gtest/gtest.h>

#include <glib.h>
#include <linux/capability.h>
#include <sys/stat.h>
#include <sys/syscall.h>
#include <unistd.h>

#include <filesystem>
#include <fstream>
#include <functional>
#include <string>
#include <thread>
#include <vector>

#include "opened_files.hpp"
#include "test_store.hpp"

namespace pocketbench {
namespace {

namespace fs = std::filesystem;

const std::string pdf_bytes = "%PDF-1.4\n1 0 obj << /Type /Catalog >> endobj\ntrailer << /Root 1 0 R >>\n%%EOF\n";
// 2 times 2^30 is 2,147,483,648, one more than a signed 32-bit integer can hold, so a size kept in
// one would show.
constexpr std::uint64_t two_gigabytes = 2ull << 30;

class OpenedFilesTest : public ::testing::Test {
 protected:
  void SetUp() override {
    // g_mkdtemp replaces the X characters in place, so this must be a writable array and not a
    // pointer to a literal.
    char folder[] = "/tmp/pocketbench-opened-XXXXXX";
    ASSERT_NE(g_mkdtemp(folder), nullptr);
    folder_ = folder;
  }
  void TearDown() override {
    // Deleting entries needs write and search permission on the folder, so the owner's permissions
    // are restored first.
    fs::permissions(folder_, fs::perms::owner_all, fs::perm_options::add);
    fs::remove_all(folder_);
  }

  std::string write(const std::string& name, const std::string& bytes) const {
    const std::string path = (folder_ / name).string();
    std::ofstream(path, std::ios::binary) << bytes;
    return path;
  }

  // Extending an empty file with truncate sets its size without writing data, so a file of
  // gigabytes costs almost no disk space or time.
  std::string sparse(const std::string& name, std::uint64_t size) const {
    const std::string path = write(name, "");
    EXPECT_EQ(::truncate(path.c_str(), static_cast<off_t>(size)), 0);
    return path;
  }

  fs::path folder_;
};

// Reads everything from the answer's descriptor.
std::string read_all(const OpenedFilesAnswer& answer) {
  std::string bytes;
  char buffer[4096];
  ssize_t count;
  while ((count = ::read(answer.file.get(), buffer, sizeof buffer)) > 0) bytes.append(buffer, count);
  return bytes;
}

// Runs `work` on a thread of its own without the capabilities that let root read any file, so that
// a file without read permission is unreadable even when the tests run as root.
void without_read_override(const std::function<void()>& work) {
  // Linux keeps capabilities per thread, and these system calls with pid 0 act on the calling one,
  // so the change ends with this thread. Joining at once makes it sound to capture the work by
  // reference.
  std::thread([&] {
    __user_cap_header_struct header{_LINUX_CAPABILITY_VERSION_3, 0};
    // Version 3 of the interface passes capabilities as two 32-bit words. Both bits cleared below
    // are numbered under 32, so they sit in the first word.
    __user_cap_data_struct data[2]{};
    ASSERT_EQ(::syscall(SYS_capget, &header, data), 0);
    data[0].effective &= ~((1u << CAP_DAC_OVERRIDE) | (1u << CAP_DAC_READ_SEARCH));
    ASSERT_EQ(::syscall(SYS_capset, &header, data), 0);
    work();
  }).join();
}

TEST_F(OpenedFilesTest, DescribesReadableFilesWithTheirTypeFromContentAndName) {
  struct Case {
    std::string name;
    std::string bytes;
    std::string type;
  };
  // The PDF without an extension can only be recognised by its content, while the empty file has
  // nothing but its name to go by.
  const std::vector<Case> cases = {
      {"report.pdf", pdf_bytes, "application/pdf"},
      {"scan-without-extension", pdf_bytes, "application/pdf"},
      {"picture.png", testing::png_bytes, "image/png"},
      {"captions.vtt", "WEBVTT\n\n00:00.000 --> 00:01.000\nHello\n", "text/vtt"},
      {"table.csv", "a,b\n1,2\n", "text/csv"},
      {"data.json", "{\"a\": 1}\n", "application/json"},
      {"notes.txt", "plain words\n", "text/plain"},
      {"empty.txt", "", "text/plain"},
  };
  for (const Case& c : cases) {
    const OpenedFile file = inspect_opened_file(write(c.name, c.bytes));
    EXPECT_EQ(file.error, "") << c.name;
    EXPECT_EQ(file.name, c.name);
    EXPECT_EQ(file.size, c.bytes.size()) << c.name;
    EXPECT_EQ(file.type, c.type) << c.name;
  }
}

TEST_F(OpenedFilesTest, GivesAPlainMessageForWhatCannotBeOpened) {
  fs::create_directory(folder_ / "a folder");
  ASSERT_EQ(::mkfifo((folder_ / "pipe").c_str(), 0600), 0);  // opening it for reading must not block
  const std::string secret = write("secret.pdf", pdf_bytes);
  ::chmod(secret.c_str(), 0);
  const std::string missing = (folder_ / "missing.pdf").string();
  // This path goes through a regular file as if it were a folder. The system reports that
  // differently from a missing file, but the user is to see the same message.
  const std::string under_a_file = write("plain.txt", "x") + "/inside.txt";

  EXPECT_EQ(inspect_opened_file(missing).error, "No such file");
  EXPECT_EQ(inspect_opened_file(missing).name, "missing.pdf");
  EXPECT_EQ(inspect_opened_file(under_a_file).error, "No such file");
  EXPECT_EQ(inspect_opened_file("").error, "No such file");
  EXPECT_EQ(inspect_opened_file((folder_ / "a folder").string()).error, "This is a folder, not a file");
  // A trailing slash must not leave the name empty.
  EXPECT_EQ(inspect_opened_file((folder_ / "a folder/").string()).name, "a folder");
  EXPECT_EQ(inspect_opened_file((folder_ / "pipe").string()).error, "This is not a regular file");
  // A device that never reaches its end, so an attempt to read it whole would not finish.
  EXPECT_EQ(inspect_opened_file("/dev/zero").error, "This is not a regular file");
  without_read_override([&] {
    const OpenedFile file = inspect_opened_file(secret);
    EXPECT_EQ(file.error, "This file cannot be read (permission denied)");
    EXPECT_EQ(file.name, "secret.pdf");
  });
}

TEST_F(OpenedFilesTest, NamesWithQuotesControlsAndInvalidUtf8AreValidJson) {
  // The byte E9 is "é" in Latin-1 but not valid UTF-8 here, so the name shows U+FFFD (EF BF BD) in
  // its place. The control character stays in the name and is escaped only in the JSON.
  const OpenedFile odd = inspect_opened_file(write("caf\xE9 \"quoted\" \\ back\x01.txt", "x"));
  EXPECT_EQ(odd.error, "");
  EXPECT_TRUE(g_utf8_validate(odd.name.data(), static_cast<gssize>(odd.name.size()), nullptr)) << odd.name;
  EXPECT_EQ(odd.name, "caf\xEF\xBF\xBD \"quoted\" \\ back\x01.txt");

  OpenedFile missing;
  missing.name = "new\nline\ttab";
  missing.error = "No such file";
  const std::vector<OpenedFile> files = {odd, missing};
  // The URL is made of the batch number, 3, and the file's position, 0. A file with an error gets
  // only its name and message, with no size, type or URL.
  EXPECT_EQ(opened_files_index_json(3, files),
            "{\"files\":["
            "{\"name\":\"caf\xEF\xBF\xBD \\\"quoted\\\" \\\\ back\\u0001.txt\",\"size\":1,\"type\":\"text/plain\","
            "\"url\":\"/__opened/3/0\"},"
            "{\"name\":\"new\\nline\\ttab\",\"error\":\"No such file\"}"
            "]}");
}

TEST_F(OpenedFilesTest, AnswersTheIndexAndStreamsTheNamedFilesOnly) {
  OpenedFiles opened;
  const std::vector<std::string> first = {write("a b.pdf", pdf_bytes), (folder_ / "gone.png").string()};
  const std::vector<std::string> second = {write("caf\xE9.png", testing::png_bytes), sparse("huge.bin", two_gigabytes)};
  // Batches are numbered from 1 in the order added, and that number is the first part of the paths
  // requested below.
  EXPECT_EQ(opened.add_batch(first), 1);
  EXPECT_EQ(opened.add_batch(second), 2);

  // Request paths come without the leading slash that the URLs in the index have.
  const OpenedFilesAnswer index = opened.answer("__opened/1/index.json");
  EXPECT_EQ(index.status, 200);
  EXPECT_EQ(index.content_type, "application/json");
  EXPECT_EQ(index.body, "{\"files\":[{\"name\":\"a b.pdf\",\"size\":" + std::to_string(pdf_bytes.size()) +
                            ",\"type\":\"application/pdf\",\"url\":\"/__opened/1/0\"},"
                            "{\"name\":\"gone.png\",\"error\":\"No such file\"}]}");

  const OpenedFilesAnswer pdf = opened.answer("__opened/1/0");
  EXPECT_EQ(pdf.status, 200);
  EXPECT_EQ(pdf.content_type, "application/pdf");
  EXPECT_EQ(pdf.file_size, pdf_bytes.size());
  EXPECT_EQ(read_all(pdf), pdf_bytes);

  // The file must be opened by its original bytes, since the name shown in the index has been
  // altered and matches nothing on disk.
  const OpenedFilesAnswer png = opened.answer("__opened/2/0");  // a name that is not UTF-8
  EXPECT_EQ(png.content_type, "image/png");
  EXPECT_EQ(read_all(png), testing::png_bytes);

  // The 2 GB file is described and handed over as a descriptor: nothing reads it whole.
  const OpenedFilesAnswer huge = opened.answer("__opened/2/1");
  EXPECT_EQ(huge.status, 200);
  EXPECT_EQ(huge.file_size, two_gigabytes);
  EXPECT_NE(opened.answer("__opened/2/index.json").body.find("\"name\":\"huge.bin\",\"size\":2147483648,"),
            std::string::npos);

  // Only the plain decimal form of a number may match: "01", "00", "+0" and "0x0" are refused
  // although they could be read as existing numbers. "1/1" is the missing gone.png, listed but not
  // served, "1/2" is past the end of the batch, and the twenty-digit number does not fit in 64
  // bits.
  for (const char* path : {"__opened/0/index.json", "__opened/3/index.json", "__opened/01/0", "__opened/1/1",
                           "__opened/1/2", "__opened/1/-1", "__opened/1/+0", "__opened/1/00", "__opened/1/0x0",
                           "__opened/1", "__opened/1/", "__opened/1/../2/0", "__opened/1/0/extra",
                           "__opened/99999999999999999999/0", "__opened/", "__opened/index.json",
                           "__opened/1/index.json/x"}) {
    const OpenedFilesAnswer answer = opened.answer(path);
    EXPECT_EQ(answer.status, 404) << path;
    EXPECT_FALSE(answer.file) << path;
  }
}

TEST_F(OpenedFilesTest, AFileRemovedAfterOpeningIsNotFound) {
  OpenedFiles opened;
  const std::vector<std::string> paths = {write("later.pdf", pdf_bytes)};
  opened.add_batch(paths);
  fs::remove(paths[0]);
  fs::create_directory(paths[0]);  // and a folder in its place is not read either
  // The file was readable when the batch was added, so a 404 here shows that the path is looked at
  // again for each answer.
  const OpenedFilesAnswer answer = opened.answer("__opened/1/0");
  EXPECT_EQ(answer.status, 404);
  EXPECT_FALSE(answer.file);
}

TEST(OpenedFilesPath, RecognisesOnlyTheOpenedFilesFolder) {
  EXPECT_TRUE(is_opened_files_path("__opened"));
  EXPECT_TRUE(is_opened_files_path("__opened/1/index.json"));
  // The folder name must be followed by a slash or the end of the path; sharing its first letters
  // is not enough.
  EXPECT_FALSE(is_opened_files_path("__openedx/1"));
  EXPECT_FALSE(is_opened_files_path("open"));
  EXPECT_FALSE(is_opened_files_path("assets/__opened/1"));
}

}  // namespace
}  // namespace pocketbench
