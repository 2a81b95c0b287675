/*
 * Answers the attribution library's static Java methods by writing calls to a local outbox and
 * posting the callbacks the library would make. Init starts tracking once and reports the scripted
 * status and campaign through PostProxyCall. The consent, start state, campaign and user id live
 * behind mutex_, while the event, purchase and customer id calls keep no state here. UserId reads
 * the install's id from a file, or makes and stores one on first need.
 */
#include "platform/android/QroAppsFlyerManager.h"

#include <cstdio>
#include <filesystem>
#include <fstream>
#include <system_error>

#include "platform/android/JavaClassDefinition.h"
#include "platform/android/JavaException.h"
#include "platform/android/JavaRuntime.h"
#include "platform/engine/storage/UserDataDirectory.h"
#include "platform/lang/DateTime.h"
#include "platform/lang/Log.h"
#include "platform/sdk/outbox/Outbox.h"

namespace android {

namespace {

// Spliced into the Init descriptor, which takes two of these proxies.
constexpr std::string_view Callback = "Lcom/kendral/QroActivity/IKendralCallback;";

// Turns a null Java string into an empty one, for places where the difference does not matter.
// Arguments passed on with AsString keep their null.
std::string Text(const JavaValue& value) {
    return value.AsString().value_or(std::string());
}

/// A stable id for this install: the time it was first needed and a hash of where the install lives.
std::string NewUserId() {
    // A tick is 100 nanoseconds, so 10,000 of them make a millisecond.
    const int64_t milliseconds =
        (lang::DateTime::UtcNow().Ticks() - lang::DateTime::UnixEpoch().Ticks()) / 10'000;
    const std::string seed = engine::UserDataDirectory::Get().string() + "#" + std::to_string(milliseconds);
    uint64_t hash = 1469598103934665603ull;  // FNV-1a
    // The unsigned char matters: a sign-extended byte above 0x7f would change the upper bits of
    // the hash.
    for (unsigned char c : seed) hash = (hash ^ c) * 1099511628211ull;
    char digits[32];
    // The remainder is below 10^19 and so has at most 19 digits, and the padding fills shorter
    // ones: 42 becomes seventeen zeros and "42". The id thus has a fixed-width second part.
    std::snprintf(digits, sizeof digits, "%019llu",
                  static_cast<unsigned long long>(hash % 10'000'000'000'000'000'000ull));
    return std::to_string(milliseconds) + "-" + digits;
}

}  // namespace

QroAppsFlyerManager::QroAppsFlyerManager(JavaRuntime& runtime) : runtime_(runtime) {
    JavaClassDefinition& cls = runtime.DefineClass(std::string(ClassName));
    cls.DefineStatic(
        "QroAppsFlyerInit",
        "(Ljava/lang/String;Ljava/lang/String;Z" + std::string(Callback) + std::string(Callback) + ")V",
        [this](const JavaArgs& args) { return Init(args); });
    cls.DefineStatic("QroAppsFlyerSetUserConsent", "(Z)V", [this](const JavaArgs& args) {
        {
            // The lock covers only the stored flag and is released before the outbox is written.
            std::lock_guard lock(mutex_);
            consent_ = args[0].AsBool();
        }
        sdk::Outbox::Append(Vendor, "setUserConsent", {args[0].AsBool()});
        return JavaValue();
    });
    cls.DefineStatic(
        "QroAppsFlyerLogRichEvent", "(Ljava/lang/String;I[Ljava/lang/String;[Ljava/lang/String;)V",
        [](const JavaArgs& args) {
            const int32_t count = args[1].AsInt();
            const auto names = args[2].AsStringArray();
            const auto values = args[3].AsStringArray();
            // A null array counts as length 0, so a count of 0 passes with null or empty arrays,
            // while a count of 2 with two names and one value throws.
            const auto length = [](const std::optional<JavaStringArray>& a) {
                return a ? static_cast<int32_t>(a->size()) : 0;
            };
            // Checked before the append, so a rejected event leaves no line in the outbox.
            if (count < 0 || length(names) != count || length(values) != count)
                throw JavaException("java.lang.IllegalArgumentException",
                                    "The parameter count does not match the names and values.");
            sdk::Outbox::Append(
                Vendor, "logRichEvent",
                {Text(args[0]), count, names ? sdk::OutboxValue::Texts(*names) : sdk::OutboxValue(),
                 values ? sdk::OutboxValue::Texts(*values) : sdk::OutboxValue()});
            return JavaValue();
        });
    cls.DefineStatic(
        "QroAppsFlyerLogPurchase",
        "(Ljava/lang/String;Ljava/lang/String;Ljava/lang/String;Ljava/lang/String;Ljava/lang/String;)V",
        [](const JavaArgs& args) {
            // Only the size of the purchase data is written, in bytes of the std::string: a
            // 120-byte text becomes "<120 characters>".
            const std::string data = Text(args[2]);
            sdk::Outbox::Append(
                Vendor, "logPurchase",
                {Mask(Text(args[0])), Mask(Text(args[1])), "<" + std::to_string(data.size()) + " characters>",
                 args[3].AsString(), args[4].AsString()});
            return JavaValue();
        });
    cls.DefineStatic("QroAppsFlyerGetUserID", "()Ljava/lang/String;",
                     [this](const JavaArgs&) { return JavaValue(UserId()); });
    cls.DefineStatic("QroAppsFlyerGetCampaignName", "()Ljava/lang/String;", [this](const JavaArgs&) {
        // Empty until Init has run, and also after it when the campaign is null.
        std::lock_guard lock(mutex_);
        return JavaValue(lastCampaign_);
    });
    cls.DefineStatic("QroAppsFlyerSetCustomerUserId", "(Ljava/lang/String;)V", [](const JavaArgs& args) {
        sdk::Outbox::Append(Vendor, "setCustomerUserId", {args[0].AsString()});
        return JavaValue();
    });
}

bool QroAppsFlyerManager::IsStarted() const {
    std::lock_guard lock(mutex_);
    return started_;
}

std::optional<bool> QroAppsFlyerManager::Consent() const {
    std::lock_guard lock(mutex_);
    return consent_;
}

std::string QroAppsFlyerManager::Mask(std::string_view secret) {
    return sdk::Outbox::Mask(secret);
}

// Init reads these values once, at the first start, so they must be set before it; later changes
// have no effect on a started object.
void QroAppsFlyerManager::ScriptStart(int32_t status, std::string message) {
    std::lock_guard lock(mutex_);
    startStatus_ = status;
    startMessage_ = std::move(message);
}

void QroAppsFlyerManager::ScriptCampaign(JavaString campaign) {
    std::lock_guard lock(mutex_);
    campaign_ = std::move(campaign);
}

// Copies the scripted answer under the lock and does the rest without it. The callbacks are posted
// in order, the status first and then the campaign.
JavaValue QroAppsFlyerManager::Init(const JavaArgs& args) {
    int32_t status;
    std::string message;
    JavaString campaign;
    {
        std::lock_guard lock(mutex_);
        // Testing and setting started_ under one lock lets only one of several simultaneous starts
        // go on. The flag is set whatever the status, so a start scripted to fail cannot be
        // repeated either.
        if (started_) {
            lang::Log::Warning(LogCategory, "Tracking is started already; the second start is ignored.");
            return JavaValue();
        }
        started_ = true;
        status = startStatus_;
        message = startMessage_;
        campaign = campaign_;
        // Null is stored as an empty text for the campaign getter, while the callback below still
        // receives the null.
        lastCampaign_ = campaign.value_or(std::string());
    }
    sdk::Outbox::Append(Vendor, "init", {Mask(Text(args[0])), args[1].AsString(), args[2].AsBool()});
    runtime_.PostProxyCall(args[3].AsProxy(), "OnCallback", {JavaValue(status), JavaValue(message)});
    // Status 3 (warning) counts as started and delivers the campaign too; 0, 2 or a number outside
    // the range gets the first callback only.
    if (status == StatusSuccess || status == StatusWarning)
        runtime_.PostProxyCall(args[4].AsProxy(), "OnCallback", {JavaValue(campaign)});
    return JavaValue();
}

// Looks in memory, then in the file, and makes a new id last. The lock is held through the file
// work, so two threads asking at once cannot create different ids.
std::string QroAppsFlyerManager::UserId() {
    std::lock_guard lock(mutex_);
    if (!userId_.empty()) return userId_;
    const std::filesystem::path path = engine::UserDataDirectory::Get() / UidFileName;
    std::ifstream in(path, std::ios::binary);
    // A file that is missing or has an empty first line leaves userId_ empty, which leads on to
    // making a new id.
    std::getline(in, userId_);
    if (!userId_.empty()) return userId_;
    userId_ = NewUserId();
    std::error_code error;
    // The error is not examined here; if the directory is missing, opening the file fails and the
    // warning below reports it.
    std::filesystem::create_directories(path.parent_path(), error);
    std::ofstream out(path, std::ios::binary | std::ios::trunc);
    out << userId_ << '\n';
    // The id stays in memory even when it could not be written, so this object keeps returning the
    // same one.
    if (!out) lang::Log::Warning(LogCategory, "Cannot keep the attribution id in " + path.string());
    return userId_;
}

}  // namespace android
