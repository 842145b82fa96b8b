// SPDX-License-Identifier: MIT
// The prefix index: built once at start-up from PREFIX.LIB, then walked in file order by the
// DX lookup, which reads the matching lines from the same file.
#include "dxdata/PrefixIndex.h"

#include <cstring>

#include "state/ProgramState.h"
#include "platform/Files.h"
#include "platform/Process.h"

namespace {

const std::string kPrefixFileName = "PREFIX.LIB";
constexpr int kFieldsLength = kPrefixLineLength - 2;   // the line without CR LF

std::string TrimRight(const std::string& text) {
  size_t end = text.find_last_not_of(' ');
  return end == std::string::npos ? std::string() : text.substr(0, end + 1);
}

std::string Field(const std::string& record, PrefixField f) {
  return record.substr(f.offset, f.width);
}

}  // namespace

// The path is made absolute so that later lookups read the file the index was built from,
// wherever the current directory has moved since.
std::string FindPrefixFile() {
  if (platform::PathKindOf(kPrefixFileName) == platform::PathKind::File) {
    std::string path = platform::ResolvePath(kPrefixFileName);
    if (!path.empty() && path[0] != '/') {
      std::string dir = platform::CurrentDirectory();
      path = (dir == "/" ? dir : dir + "/") + path;
    }
    return path;
  }
  std::string shipped = platform::DataFilePath(kPrefixFileName);
  if (!shipped.empty() && platform::PathKindOf(shipped) == platform::PathKind::File) return shipped;
  return "";
}

PrefixIndexState& PrefixIndex() {
  static PrefixIndexState state;
  return state;
}

void BuildPrefixIndex(const std::string& bytes, PrefixIndexState& index) {
  index.keys.clear();
  index.offsets.clear();
  const char* const data = bytes.data();
  const size_t size = bytes.size();
  size_t start = 0;
  while (start < size) {
    // One search for the line end, then one for a CR inside the line: the fields end at
    // the first CR or LF, where reading the line back cuts it.
    const void* lf = std::memchr(data + start, '\n', size - start);
    const size_t end = lf ? static_cast<size_t>(static_cast<const char*>(lf) - data) : size;
    const void* cr = std::memchr(data + start, '\r', end - start);
    const size_t fieldsEnd = cr ? static_cast<size_t>(static_cast<const char*>(cr) - data) : end;
    if (fieldsEnd - start >= static_cast<size_t>(kFieldsLength)) {
      index.keys.push_back(bytes.substr(start, kPrefixKeyLength));
      index.offsets.push_back(static_cast<int64_t>(start));
    }
    start = lf ? end + 1 : size;
  }
}

void LoadPrefixIndex() { LoadPrefixIndexFrom(FindPrefixFile()); }

void LoadPrefixIndexFrom(const std::string& path) {
  PrefixIndexState& index = PrefixIndex();
  index.keys.clear();
  index.offsets.clear();
  index.filePath = path;
  std::string bytes;
  if (!index.filePath.empty() && platform::ReadWholeFile(index.filePath, bytes))
    BuildPrefixIndex(bytes, index);
  // A file without one line that can be read is as good as none.
  if (index.keys.empty()) {
    index.filePath.clear();
    Program().pendingMessage = kPrefixFileName + " NOT FOUND";
  }
}

std::string PrefixSearchText(const std::string& call) {
  size_t slash = call.find('/');
  if (slash == std::string::npos) return call;
  std::string before = call.substr(0, slash);
  std::string after = call.substr(slash + 1);
  if (after.size() >= before.size()) return before;   // a prefix written before the call
  if (after.empty()) after = " ";
  bool callArea = after.size() == 1 && static_cast<unsigned char>(after[0]) < 58;
  bool mobile = after[0] == 'M';                        // /M, /MM and the like
  if (callArea || mobile || after == "P" || after == "QRP") return before;
  return after;
}

int NextPrefixMatch(const std::vector<std::string>& keys, const std::string& searchText,
                    int after) {
  for (int n = after + 1; n <= static_cast<int>(keys.size()); ++n) {
    std::string key = TrimRight(keys[n - 1]);   // an all-blank key matches every call
    if (searchText.compare(0, key.size(), key) == 0) return n;
  }
  return 0;
}

PrefixLine DecodePrefixLine(const std::string& record) {
  std::string r = record.substr(0, kFieldsLength);
  r.resize(kFieldsLength, ' ');
  return {Field(r, kPrefixKey),     Field(r, kPrefixDxcc),   Field(r, kPrefixCountry),
          Field(r, kPrefixItuZone), Field(r, kPrefixCqZone), Field(r, kPrefixTag),
          Field(r, kPrefixLatitude), Field(r, kPrefixLongitude)};
}

bool ReadPrefixFile(std::string& bytes) {
  const PrefixIndexState& index = PrefixIndex();
  return !index.filePath.empty() && platform::ReadWholeFile(index.filePath, bytes);
}

bool PrefixLineAt(const std::string& bytes, int n, PrefixLine& line) {
  const PrefixIndexState& index = PrefixIndex();
  if (n < 1 || n > static_cast<int>(index.keys.size())) return false;
  size_t offset = static_cast<size_t>(index.offsets[n - 1]);
  if (offset >= bytes.size()) return false;
  std::string record = bytes.substr(offset, kFieldsLength);
  size_t lineEnd = record.find_first_of("\r\n");
  if (lineEnd != std::string::npos) record.resize(lineEnd);
  // The file changed under the index since start-up: this line is no longer the one indexed.
  if (record.size() < static_cast<size_t>(kFieldsLength) ||
      record.compare(0, kPrefixKeyLength, index.keys[n - 1]) != 0)
    return false;
  line = DecodePrefixLine(record);
  return true;
}
