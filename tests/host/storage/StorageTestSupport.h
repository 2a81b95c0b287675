#pragma once
// Models the storage tests keep, and a file storage over a temporary folder that journals what it is asked
// and can fail any step, the way a crash or a full disk would stop a save part way.

#include <filesystem>
#include <functional>
#include <map>
#include <memory>
#include <optional>
#include <string>
#include <vector>

#include "host/storage/CommonFileSystemStorage.h"
#include "host/storage/DataModel.h"
#include "platform/engine/math/Color.h"
#include "platform/engine/math/Color32.h"
#include "platform/lang/Exceptions.h"
#include "platform/lang/Type.h"
#include "tests/platform/engine/TemporaryDirectory.h"

namespace host_test {

enum class Rank : int32_t { Novice = 0, Veteran = 5 };
inline void DescribeType(lang::TypeBuilder<Rank>& t) {
    t.Named("Tests.Host.Rank").Value("Novice", Rank::Novice).Value("Veteran", Rank::Veteran);
}

struct Medal {
    std::string title;
    int32_t grade = 0;
    friend bool operator==(const Medal&, const Medal&) = default;
};
inline void DescribeType(lang::TypeBuilder<Medal>& t) {
    t.Named("Tests.Host.Medal").Field("title", &Medal::title).Field("grade", &Medal::grade);
}

/// A model with a field of most kinds; its constructor fills `badges`, which a load must replace.
class Profile : public host::DataModel {
  public:
    Profile() : badges{"starter"} {}

    int32_t level = 1;
    std::string name = "player";
    std::vector<std::string> badges;
    std::map<std::string, int32_t> counts;
    std::optional<int64_t> best;
    Rank rank = Rank::Novice;
    float speed = 1.5f;
    engine::Color tint{1, 1, 1, 1};
    engine::Color32 badge{0, 0, 0, 255};
    std::shared_ptr<Medal> medal;
    std::vector<Medal> medals;

    void OnAfterLoad() override { ++afterLoads; }
    void OnBeforeSave() override { ++beforeSaves; }
    int afterLoads = 0;   // not stored
    int beforeSaves = 0;  // not stored
};
inline void DescribeType(lang::TypeBuilder<Profile>& t) {
    t.Named("Tests.Host.Profile")
        .Base<host::DataModel>()
        .Field("level", &Profile::level)
        .Field("name", &Profile::name)
        .Field("badges", &Profile::badges)
        .Field("counts", &Profile::counts)
        .Field("best", &Profile::best)
        .Field("rank", &Profile::rank)
        .Field("speed", &Profile::speed)
        .Field("tint", &Profile::tint)
        .Field("badge", &Profile::badge)
        .Field("medal", &Profile::medal)
        .Field("medals", &Profile::medals);
}

/// Another model type, for mismatches.
class Inventory : public host::DataModel {
  public:
    std::vector<int32_t> items;
};
inline void DescribeType(lang::TypeBuilder<Inventory>& t) {
    t.Named("Tests.Host.Inventory").Base<host::DataModel>().Field("items", &Inventory::items);
}

/// The file system, rooted in a temporary folder for every scope, journalling creates, deletes and moves
/// ("move <from> <to>" with file names only) and letting a test fail a step before it happens.
class JournalStorage final : public host::IHierarchicalFileSystemStorage {
  public:
    explicit JournalStorage(std::filesystem::path root) : root_(std::move(root)) {}

    /// Called with the step ("create", "delete", "move", "open") and the file names; may throw.
    std::function<void(const std::string& step, const std::string& a, const std::string& b)> before;
    std::vector<std::string> journal;
    int rootRequests = 0;

    std::string GetRootPath(host::StorageScope) override {
        ++rootRequests;
        return root_.string();
    }
    bool FileExists(const std::string& path) override { return files_.FileExists(path); }
    std::shared_ptr<host::Stream> CreateFile(const std::string& path) override {
        Step("create", path, "");
        return files_.CreateFile(path);
    }
    /// Reads are not journalled, but `before` sees them as "open" and may fail them.
    std::shared_ptr<host::Stream> OpenFile(const std::string& path) override {
        if (before) before("open", NameOf(path), "");
        return files_.OpenFile(path);
    }
    void DeleteFile(const std::string& path) override {
        Step("delete", path, "");
        files_.DeleteFile(path);
    }
    void CopyFile(const std::string& source, const std::string& destination) override {
        files_.CopyFile(source, destination);
    }
    void MoveFile(const std::string& source, const std::string& destination) override {
        Step("move", source, destination);
        files_.MoveFile(source, destination);
    }
    bool DirectoryExists(const std::string& path) override { return files_.DirectoryExists(path); }
    void CreateDirectory(const std::string& path) override { files_.CreateDirectory(path); }
    void DeleteDirectory(const std::string& path) override { files_.DeleteDirectory(path); }

  private:
    static std::string NameOf(const std::string& path) {
        return std::filesystem::path(path).filename().string();
    }
    void Step(const std::string& step, const std::string& a, const std::string& b) {
        std::string line = step + " " + NameOf(a) + (b.empty() ? "" : " " + NameOf(b));
        if (before) before(step, NameOf(a), b.empty() ? "" : NameOf(b));
        journal.push_back(line);
    }

    std::filesystem::path root_;
    host::CommonFileSystemStorage files_;
};

}  // namespace host_test
