#pragma once
// Sharing a picture with a text. A desktop has no share sheet, so a share
// is written into a folder: "<n>-<file>" holds the picture and
// "<n>-<file stem>.txt" the subject, the text and the link, each written
// atomically, the text last.
#include <string>
#include <vector>

#include "engine/platform/dev_log.h"
#include "engine/render/image.h"

namespace eng {

struct ShareRequest {
  Image image;
  std::string fileName = "Image.png";  ///< letters, digits, '-', '_', '.'
  std::string subject;
  std::string text;
  std::string link;
};

class ShareSheet {
 public:
  virtual ~ShareSheet() = default;
  /// False when nothing could be shared.
  virtual bool Share(const ShareRequest& request) = 0;
};

class FolderShareSheet : public ShareSheet {
 public:
  /// Without a folder nothing is written; the share is only logged.
  FolderShareSheet(std::string folder, DevLog& log) : folder_(std::move(folder)), log_(log) {}
  bool Share(const ShareRequest& request) override;

  struct Written {
    std::string imagePath, textPath;
  };
  /// Every share written in this run, oldest first.
  const std::vector<Written>& written() const { return written_; }
  int requests() const { return requests_; }

 private:
  std::string folder_;
  DevLog& log_;
  std::vector<Written> written_;
  int requests_ = 0;
};

}  // namespace eng
