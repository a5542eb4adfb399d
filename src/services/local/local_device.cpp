/*
 * Answers what the game asks of a phone: its language, its links, sharing and toasts. Links,
 * shares and toasts are noted as events and handed to the browser callback or the sheets. The
 * language is worked out from the locale given at construction, while link addresses come from the
 * settings.
 */
#include "services/local/local_device.h"

#include <algorithm>

#include "engine/core/log.h"
#include "engine/core/text.h"
#include "engine/storage/settings.h"

namespace services::local {
namespace {

// Looked up by the first part of the locale in lower case. The row for zh is reached only after
// `IsTraditionalChinese` has said no.
constexpr std::pair<std::string_view, std::string_view> kLanguages[] = {
    {"en", "English"},  {"tr", "Turkish"},    {"fr", "French"},  {"es", "Spanish"},
    {"ja", "Japanese"}, {"pt", "Portuguese"}, {"zh", "Chinese"}, {"ko", "Korean"},
    {"de", "German"},   {"ar", "Arabic"},     {"ru", "Russian"}, {"it", "Italian"}};

/// Takes the parts of a locale such as {"zh", "hant", "tw"}; the script counts before the region.
bool IsTraditionalChinese(const std::vector<std::string>& parts) {
  // An explicit hans wins over the region: zh-Hans-TW is not traditional, while zh_TW and zh-Hant
  // are. The caller must pass at least one part, since parts[0] is read.
  auto has = [&](std::string_view part) { return std::ranges::count(parts, part) > 0; };
  return parts[0] == "zh" && !has("hans") && (has("hant") || has("tw") || has("hk") || has("mo"));
}

bool MayOpen(const std::string& address) {
  std::string lower = engine::ToLower(address);
  bool known =
      lower.starts_with("http://") || lower.starts_with("https://") || lower.starts_with("market://");
  // Taken as unsigned, the bytes of UTF-8 text lie above 0x7F and pass; as signed chars they would
  // be negative and count as control characters.
  return known && std::ranges::none_of(address, [](unsigned char c) { return c <= ' ' || c == 0x7F; });
}

}  // namespace

LocalDevice::LocalDevice(const Context& context, std::string locale, Browser browser)
    : LocalService(context, "device"), locale_(std::move(locale)), browser_(std::move(browser)) {}

std::string LocalDevice::Language() const {
  // The locale pt_BR.UTF-8 becomes {pt, br, utf, 8} and gives Portuguese; an empty one leaves no
  // parts.
  std::vector<std::string> parts = engine::Split(engine::ToLower(locale_), "_-.@", engine::EmptyParts::kDrop);
  if (parts.empty()) return "Unknown";
  if (IsTraditionalChinese(parts)) return "ChineseTraditional";
  for (auto [code, name] : kLanguages) {
    if (code == parts[0]) return std::string(name);
  }
  return "Unknown";
}

void LocalDevice::OpenLink(const std::string& address, Done opened) {
  // The browser is started at once, within the press that asked for it; only the answer waits.
  const Status status = Attempt([&] {
    if (!MayOpen(address)) {
      engine::LogWarning("Not a link that may be opened: {:?}", address);
      throw Refusal("Not a link that may be opened");
    }
    // Noted after the check but before the browser is tried, so a refused address is logged and
    // does not become an event.
    Note("open_link", {{"url", address}});
    if (!browser_ || !browser_(address)) throw Refusal("No browser opened the link");
  });
  Later([opened = std::move(opened), status] { opened(status); });
}

std::string LocalDevice::Link(const std::string& name) const {
  std::string address = context_.settings.GetString("links." + name);
  if (address.empty()) engine::LogError("The settings have no link \"{}\"", name);
  return address;
}

void LocalDevice::ShareImage(const std::filesystem::path& file, const std::string& text,
                             const std::string& title) {
  Note("share",
       {{"file", file.filename().string()}, {"type", "image/png"}, {"text", text}, {"title", title}});
  context_.sheets.ShowShare({title, text, file.string()}, {});
}

void LocalDevice::ShowToast(const std::string& text) {
  Note("toast", {{"text", text}});
  context_.sheets.ShowToast(text);
}

}  // namespace services::local
