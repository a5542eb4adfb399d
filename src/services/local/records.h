#pragma once

#include <filesystem>
#include <optional>

#include "engine/storage/database.h"

namespace services::local {

/// The two files of the local services. Each is opened at its first use, and a damaged one is set aside.
class Records {
 public:
  Records(std::filesystem::path data_folder, std::filesystem::path services_folder);

  /// This device alone: transactions, the login, notifications, reported events.
  engine::Database& Own();
  /// Everybody who shares the services folder: people, requests, accounts.
  engine::Database& Shared();
  void Close();

 private:
  std::filesystem::path data_folder_;
  std::filesystem::path services_folder_;
  std::optional<engine::Database> own_;
  std::optional<engine::Database> shared_;
};

}  // namespace services::local
