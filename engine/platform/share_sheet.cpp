/*
 * Shares by writing a numbered picture and a matching text file into a folder. The name, the
 * folder and the encoding are checked before the disk is touched, and each outcome is logged.
 */
#include "engine/platform/share_sheet.h"

#include <filesystem>

#include "engine/platform/png_bytes.h"
#include "engine/platform/safe_file_name.h"
#include "engine/storage/atomic_file.h"

namespace eng {

namespace fs = std::filesystem;

bool FolderShareSheet::Share(const ShareRequest& request) {
  // Refused and failed requests count too.
  ++requests_;
  if (!IsSafeFileName(request.fileName)) {
    log_.Write("share: refused file name '" + request.fileName + "'");
    return false;
  }
  if (folder_.empty()) {
    log_.Write("share: " + request.fileName + " (no data folder, nothing written)");
    return false;
  }
  std::string error;
  std::string png = EncodePng(request.image, &error);
  if (png.empty()) {
    log_.Write("share: cannot encode the picture: " + error);
    return false;
  }
  std::error_code ec;
  fs::create_directories(folder_, ec);
  // The stem drops the extension, so "cup.png" becomes "1-cup.png" and "1-cup.txt".
  const std::string stem = fs::path(request.fileName).stem().string();
  // The first number free in this folder, so a share never replaces an older one.
  fs::path image, text;
  for (int n = 1;; ++n) {
    std::string prefix = std::to_string(n) + "-";
    image = fs::path(folder_) / (prefix + request.fileName);
    text = fs::path(folder_) / (prefix + stem + ".txt");
    // Both names must be free, so the pair shares one number: an old "1-cup.txt" alone moves the
    // next share to 2.
    if (!fs::exists(image, ec) && !fs::exists(text, ec)) break;
  }
  std::string body = "subject: " + request.subject + "\ntext: " + request.text + "\nlink: " + request.link + "\n";
  // The text is attempted only once the picture is written, and the pair is listed in written_
  // only when both succeed.
  if (!WriteFileAtomically(image.string(), png, &error) || !WriteFileAtomically(text.string(), body, &error)) {
    log_.Write("share: cannot write: " + error);
    return false;
  }
  written_.push_back({image.string(), text.string()});
  log_.Write("share: wrote " + image.string());
  return true;
}

}  // namespace eng
