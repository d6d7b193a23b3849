#pragma once
// The list read off the caller's thread: one load at a time, its rows handed over in the
// registry's order as they come, a newer load voiding the older ones. A distant registry (each
// call a round trip) is read by several readers at once, as many as the latency measured on
// the first calls makes worth it; a local one by a single reader.
#include <chrono>
#include <cstdint>
#include <functional>
#include <memory>
#include <optional>
#include <string>
#include <vector>

#include "platform/registry_api.h"
#include "store/app_path_list.h"
#include "store/app_paths_access.h"
#include "store/app_paths_view.h"

namespace vantrell {

struct AppPathsLoadShared;

// What a load handed over since the last take.
struct AppPathsLoadBatch {
  std::vector<AppPathRow> rows;  // the next rows in the registry's order
  bool done = false;             // no rows come after these
  AppPathsAccess access = AppPathsAccess::Unavailable;  // known once done
  std::string error;  // once done: why the load stopped early (a value that could not be fetched), or empty
  // Once done: the names of the counterpart view's entries (hidden_entries.h), read after the rows.
  std::vector<std::string> counterpartNames;
};

class AppPathsLoader {
 public:
  // Called on a reading thread with the load's number when rows are ready to take (at most
  // once per `batchInterval` unless the load is done) and once when the load is done. It may
  // not call back into the loader.
  using Notify = std::function<void(std::uint64_t number)>;
  explicit AppPathsLoader(Notify notify, std::chrono::milliseconds batchInterval = std::chrono::milliseconds(16));
  // Stops the load. Its readers are given the time of a call or two to end and close their
  // keys; one held up longer is not waited for and ends by itself.
  ~AppPathsLoader();
  AppPathsLoader(const AppPathsLoader&) = delete;
  AppPathsLoader& operator=(const AppPathsLoader&) = delete;

  // Voids the running load and starts reading the view's entries through `api`, which must
  // take calls from several threads. Returns the new load's number. Never waits for a reader.
  std::uint64_t Start(RegistryApi& api, AppPathsView view);
  // Voids the running load; its readers stop after the call they are in.
  void Cancel();
  // The rows of load `number` read since the last take; nothing when a later Start or Cancel
  // voided it.
  std::optional<AppPathsLoadBatch> Take(std::uint64_t number);
  // True from Start until the batch that says done was taken, or the load was voided.
  bool Loading() const { return loading_; }
  // How many readers the running load uses once its first calls were timed (0 before), or the
  // last load taken whole used.
  int Readers() const;

 private:
  struct Threads;
  Notify notify_;
  std::chrono::milliseconds batchInterval_;
  std::shared_ptr<Threads> threads_;  // every reader of every load, counted to end them
  std::shared_ptr<AppPathsLoadShared> running_;
  std::uint64_t newest_ = 0;
  bool loading_ = false;
  int lastReaders_ = 0;  // of the load taken whole last
};

}  // namespace vantrell
