#pragma once

#include "services/device.h"
#include "services/local/local_service.h"

namespace services::local {

/// A desktop machine standing in for the phone.
class LocalDevice final : public DeviceService, public LocalService {
 public:
  /// Whether a browser took the address.
  using Browser = std::function<bool(const std::string& address)>;

  /// Without a browser, links are noted and then refused.
  LocalDevice(const Context& context, std::string locale, Browser browser);

  bool IsOnline() const override { return context_.conditions.online; }
  std::string Language() const override;
  std::string Locale() const override { return locale_; }
  void OpenLink(const std::string& address, Done opened) override;
  std::string Link(const std::string& name) const override;
  void ShareImage(const std::filesystem::path& file, const std::string& text,
                  const std::string& title) override;
  void ShowToast(const std::string& text) override;

 private:
  std::string locale_;
  Browser browser_;
};

}  // namespace services::local
