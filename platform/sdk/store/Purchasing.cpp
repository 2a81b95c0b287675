// The store purchasing package and the store's side (StoreSimulator), as this desktop has them.
//
// Index
//   state ............ the scripted answers and catalogue, one per process
//   the purchase book  the purchases kept in the data directory, written durably
//   receipts ......... ids, tokens and receipts in each store's form
//   runtime .......... the engine module whose frames deliver the answers
//   the store ........ the controller: purchases, deliveries, confirmations
//   Purchasing ....... the start
//   StoreSimulator ... scripting and inspection

#include "platform/sdk/store/Purchasing.h"

#include <fcntl.h>
#include <unistd.h>

#include <algorithm>
#include <cerrno>
#include <charconv>
#include <cstdio>
#include <cstring>
#include <deque>
#include <fstream>
#include <mutex>
#include <sstream>
#include <utility>

#include <nlohmann/json.hpp>

#include "platform/engine/core/EngineModule.h"
#include "platform/engine/core/GameObject.h"
#include "platform/engine/core/Ref.h"
#include "platform/engine/device/Application.h"
#include "platform/engine/resources/Resources.h"
#include "platform/engine/resources/TextAsset.h"
#include "platform/engine/storage/UserDataDirectory.h"
#include "platform/lang/Clock.h"
#include "platform/lang/DateTime.h"
#include "platform/lang/Exceptions.h"
#include "platform/lang/Log.h"
#include "platform/lang/MainThreadContext.h"
#include "platform/sdk/outbox/Outbox.h"
#include "platform/sdk/store/AppleReceipt.h"
#include "platform/sdk/store/PurchasePrompt.h"
#include "platform/sdk/store/StoreSimulator.h"

namespace sdk::purchasing {
namespace {

using Json = nlohmann::ordered_json;

// ============================================================================================ state

struct ScriptedAnswer {
    PurchaseAnswer answer = PurchaseAnswer::Accept;
    // Read for PurchaseAnswer::Fail alone; Cancel and Decline have fixed reasons of their own.
    PurchaseFailureReason reason = PurchaseFailureReason::Unknown;
};

// The fields are read and written under the mutex, in short scopes that copy out what is needed
// and call neither the engine nor the listener while holding it.
struct SimulatorState {
    std::mutex mutex;
    // A list that is set but empty differs from none: the store then sells nothing and the
    // resource is not read.
    std::optional<std::vector<StoreProduct>> catalogue;  ///< set by a test; none: the resource
    std::optional<InitializationFailureReason> initializationFailure;
    bool purchasingAvailable = true;
    // Used up from the front, one for each purchase that passes the checks of InitiatePurchase;
    // with the queue empty the prompt is shown instead.
    std::deque<ScriptedAnswer> answers;
    int initializeCount = 0;
};

// The local static is built at the first call, once even if several threads arrive together, so it
// does not depend on the start-up order of other globals.
SimulatorState& State() {
    static SimulatorState state;
    return state;
}

// Copying and removing the front entry under one lock keeps two callers from getting the same
// answer.
std::optional<ScriptedAnswer> NextScriptedAnswer() {
    SimulatorState& s = State();
    std::lock_guard lock(s.mutex);
    if (s.answers.empty()) return std::nullopt;
    ScriptedAnswer next = s.answers.front();
    s.answers.pop_front();
    return next;
}

bool IsPurchasingAvailable() {
    SimulatorState& s = State();
    std::lock_guard lock(s.mutex);
    return s.purchasingAvailable;
}

/// A price given as text ("1.99") or as a JSON number (its shortest text).
std::optional<Decimal> PriceOf(const Json& value) {
    if (value.is_string()) return Decimal::Parse(value.get<std::string>());
    if (!value.is_number()) return std::nullopt;
    char text[32];
    // std::to_chars without a precision gives the shortest text that reads back as the same
    // double, so 1.99 becomes "1.99" and not a long tail of digits. It writes no terminating zero,
    // hence the length taken from result.ptr.
    auto result = std::to_chars(text, text + sizeof text, value.get<double>());
    return Decimal::Parse(std::string_view(text, static_cast<size_t>(result.ptr - text)));
}

/// The products of the catalogue resource; a product that cannot be read is logged and left out.
std::vector<StoreProduct> ReadCatalogueResource() {
    std::vector<StoreProduct> products;
    const auto asset =
        engine::Resources::Load<engine::TextAsset>(std::string(StoreSimulator::CatalogueResource));
    // A missing asset, broken JSON and a missing list all end in an empty catalogue, which
    // Initialize then reports as NoProductsAvailable unless another failure is scripted.
    if (!asset) {
        lang::Log::Warning(StoreSimulator::LogCategory, "No store catalogue '" +
                                                            std::string(StoreSimulator::CatalogueResource) +
                                                            "': the store sells nothing");
        return products;
    }
    Json json;
    try {
        json = Json::parse(asset->Text());
    } catch (const Json::exception& e) {
        lang::Log::Error(StoreSimulator::LogCategory, "The store catalogue '" +
                                                          std::string(StoreSimulator::CatalogueResource) +
                                                          "' is not JSON: " + e.what());
        return products;
    }
    // The key is tested first because operator[] on a non-const JSON object would insert a null
    // under a missing key.
    const Json* list = json.is_object() && json.contains("products") ? &json["products"] : nullptr;
    if (!list || !list->is_array()) {
        lang::Log::Error(StoreSimulator::LogCategory, "The store catalogue has no list \"products\"");
        return products;
    }
    for (size_t i = 0; i < list->size(); ++i) {
        const Json& entry = (*list)[i];
        // Gives an empty string for a key that is absent or not text. The entry is const, and
        // there operator[] must not be used with a missing key, so contains comes first.
        const auto text = [&](const char* key) {
            return entry.contains(key) && entry[key].is_string() ? entry[key].get<std::string>()
                                                                 : std::string();
        };
        StoreProduct product;
        product.storeSpecificId = entry.is_object() ? text("id") : std::string();
        const std::optional<Decimal> price =
            entry.is_object() && entry.contains("price") ? PriceOf(entry["price"]) : std::nullopt;
        // The test on price asks whether one could be read, not whether it is zero. An entry with
        // "price": true is dropped, because PriceOf takes text and numbers only.
        if (product.storeSpecificId.empty() || !price) {
            lang::Log::Error(StoreSimulator::LogCategory,
                             "The store catalogue's product " + std::to_string(i) +
                                 " needs an \"id\" and a \"price\" (\"1.99\"); it is left out");
            continue;
        }
        product.price = *price;
        // Without a currency the product keeps the one StoreProduct starts with.
        if (const std::string currency = text("currency"); !currency.empty())
            product.isoCurrencyCode = currency;
        product.title = text("title");
        product.description = text("description");
        product.priceText = text("priceText");
        products.push_back(std::move(product));
    }
    return products;
}

// Returns a copy, so the caller works without the lock. The resource is loaded after the lock is
// released and read anew on each call.
std::vector<StoreProduct> CurrentCatalogue() {
    {
        SimulatorState& s = State();
        std::lock_guard lock(s.mutex);
        if (s.catalogue) return *s.catalogue;
    }
    return ReadCatalogueResource();
}

// ============================================================================================ the purchase
// book

struct PurchaseBook {
    // Take raises it by one for each order it keeps, and Finish leaves it alone when it erases a
    // consumable. MakeOrderIds derives the ids from it, so a repeated number would give the same
    // product the same transaction id again.
    int64_t nextOrder = 1;  ///< numbers the store's orders, so ids never repeat
    std::vector<StorePurchase> purchases;
};

/// The store's own name ("GooglePlay", "fake"); the kind's name for a store that has none.
std::string ReceiptStoreName(AppStore store) {
    const std::string_view name = StoreNameOf(store);
    return name.empty() ? AppStoreName(store) : std::string(name);
}

// One file for each store name, such as GooglePlay.json, so what is owned at one store does not
// show up at another.
std::string BookFileName(AppStore store) {
    return ReceiptStoreName(store) + ".json";
}

std::filesystem::path BookPath(AppStore store) {
    return engine::UserDataDirectory::Get() / StoreSimulator::FolderName / BookFileName(store);
}

// A file that does not open, as on the first start, gives an empty book with order number 1. An
// entry must have productId, transactionId and receipt, which at() enforces by throwing; the other
// fields fall back to defaults when absent. One bad entry makes the whole file count as
// unreadable.
PurchaseBook ReadBook(AppStore store) {
    PurchaseBook book;
    const std::filesystem::path path = BookPath(store);
    std::ifstream in(path, std::ios::binary);
    if (!in) return book;
    std::stringstream text;
    text << in.rdbuf();
    try {
        const Json json = Json::parse(text.str());
        book.nextOrder = json.value("nextOrder", int64_t{1});
        for (const Json& p : json.at("purchases")) {
            StorePurchase purchase;
            purchase.productId = p.at("productId").get<std::string>();
            // The type is kept as its number, so renumbering ProductType would change the meaning
            // of purchases already on disk.
            purchase.type = static_cast<ProductType>(p.value("type", 0));
            purchase.transactionId = p.at("transactionId").get<std::string>();
            purchase.purchaseToken = p.value("purchaseToken", std::string());
            purchase.developerPayload = p.value("developerPayload", std::string());
            purchase.purchaseTime = p.value("purchaseTime", int64_t{0});
            purchase.acknowledged = p.value("acknowledged", false);
            purchase.receipt = p.at("receipt").get<std::string>();
            book.purchases.push_back(std::move(purchase));
        }
    } catch (const Json::exception& e) {
        // Kept aside, not overwritten: the purchases in it are not lost.
        std::filesystem::path aside = path;
        aside += ".unreadable";
        std::error_code error;
        std::filesystem::rename(path, aside, error);
        lang::Log::Error(StoreSimulator::LogCategory,
                         "The store's purchases '" + path.string() + "' cannot be read (" + e.what() +
                             "); kept as '" + aside.string() + "', the store starts without them");
        // A fresh book and not `book`, which may already hold the entries read before the failure.
        return PurchaseBook{};
    }
    return book;
}

/// Writes `text` so that it survives a crash or a power cut once this returns true: a temporary file is
/// written and synced, renamed over the old one, and the folder is synced.
bool WriteDurably(const std::filesystem::path& path, const std::string& text, std::string& error) {
    std::error_code ec;
    std::filesystem::create_directories(path.parent_path(), ec);
    if (ec) {
        error = ec.message();
        return false;
    }
    // The temporary lies in the same folder, because a rename replaces its target in one step only
    // within one file system. Anyone opening the path finds either the old text or the new one,
    // not half of it.
    std::filesystem::path temporary = path;
    temporary += ".tmp";
    // O_TRUNC empties a temporary left over from an interrupted run, and O_CLOEXEC keeps the
    // descriptor out of programs started meanwhile.
    const int fd = ::open(temporary.c_str(), O_WRONLY | O_CREAT | O_TRUNC | O_CLOEXEC, 0644);
    if (fd < 0) {
        error = std::strerror(errno);
        return false;
    }
    size_t written = 0;
    // A write may take fewer bytes than asked: of 5000 bytes the first call may take 4096, and the
    // next then starts at 4096 with 904 left. A call interrupted by a signal is simply repeated.
    while (written < text.size()) {
        const ssize_t n = ::write(fd, text.data() + written, text.size() - written);
        if (n < 0) {
            if (errno == EINTR) continue;
            error = std::strerror(errno);
            ::close(fd);
            return false;
        }
        written += static_cast<size_t>(n);
    }
    // The data must reach the disk before the rename, or a power cut could leave the final name on
    // a file without its contents. The error text is taken before close, which may change errno.
    if (::fsync(fd) != 0) {
        error = std::strerror(errno);
        ::close(fd);
        return false;
    }
    ::close(fd);
    if (std::rename(temporary.c_str(), path.c_str()) != 0) {
        error = std::strerror(errno);
        return false;
    }
    // The new name is an entry in the folder, and syncing the file does not cover that entry.
    const int folder = ::open(path.parent_path().c_str(), O_RDONLY | O_DIRECTORY | O_CLOEXEC);
    if (folder >= 0) {
        ::fsync(folder);
        ::close(folder);
    }
    return true;
}

// Writes the whole book each time, under the keys ReadBook expects. Take and Finish pass a changed
// copy and adopt it only when this returns true, so a new field has to be added here and in
// ReadBook together.
bool WriteBook(AppStore store, const PurchaseBook& book) {
    // Made an array explicitly, so an empty book is written as [] and not as null.
    Json purchases = Json::array();
    for (const StorePurchase& p : book.purchases)
        purchases.push_back({{"productId", p.productId},
                             {"type", static_cast<int32_t>(p.type)},
                             {"transactionId", p.transactionId},
                             {"purchaseToken", p.purchaseToken},
                             {"developerPayload", p.developerPayload},
                             {"purchaseTime", p.purchaseTime},
                             {"acknowledged", p.acknowledged},
                             {"receipt", p.receipt}});
    const std::string text = Json{{"nextOrder", book.nextOrder}, {"purchases", purchases}}.dump(2) + "\n";
    std::string error;
    if (WriteDurably(BookPath(store), text, error)) return true;
    lang::Log::Error(StoreSimulator::LogCategory,
                     "Cannot keep the store's purchases in '" + BookPath(store).string() + "': " + error);
    return false;
}

// ============================================================================================ receipts

uint64_t Mix(uint64_t x) {
    // The SplitMix64 step: unsigned arithmetic wraps by definition, and each operation can be
    // undone, so different inputs give different results. The generated ids and tokens rest on it;
    // a changed constant changes them all.
    x += 0x9E3779B97F4A7C15ull;
    x = (x ^ (x >> 30)) * 0xBF58476D1CE4E5B9ull;
    x = (x ^ (x >> 27)) * 0x94D049BB133111EBull;
    return x ^ (x >> 31);
}

// Feeds the text through Mix one byte at a time, each result going into the next, so the order of
// the characters counts. The loop variable is unsigned so that a byte above 127 does not set the
// upper bits; an empty text gives Mix(seed).
uint64_t HashText(uint64_t seed, std::string_view text) {
    uint64_t h = Mix(seed);
    for (unsigned char c : text) h = Mix(h ^ c);
    return h;
}

// Three bytes become four characters, and a short last group is filled up with '='. "M" is 0x4D:
// its first six bits are 19, 'T', and the other two followed by zeros are 16, 'Q', which gives
// "TQ==".
std::string Base64(std::string_view bytes) {
    static constexpr char kAlphabet[] = "ABCDEFGHIJKLMNOPQRSTUVWXYZabcdefghijklmnopqrstuvwxyz0123456789+/";
    std::string out;
    out.reserve((bytes.size() + 2) / 3 * 4);
    for (size_t i = 0; i < bytes.size(); i += 3) {
        uint32_t chunk = static_cast<uint8_t>(bytes[i]) << 16;
        if (i + 1 < bytes.size()) chunk |= static_cast<uint8_t>(bytes[i + 1]) << 8;
        if (i + 2 < bytes.size()) chunk |= static_cast<uint8_t>(bytes[i + 2]);
        out += kAlphabet[(chunk >> 18) & 63];
        out += kAlphabet[(chunk >> 12) & 63];
        out += i + 1 < bytes.size() ? kAlphabet[(chunk >> 6) & 63] : '=';
        out += i + 2 < bytes.size() ? kAlphabet[chunk & 63] : '=';
    }
    return out;
}

/// `count` characters of `alphabet` drawn from `seed`.
std::string Draw(uint64_t seed, std::string_view alphabet, size_t count) {
    // Each character comes from the previous state and its index, so equal arguments give equal
    // text and a larger count merely extends it. The alphabet must not be empty, as its size is
    // the divisor.
    std::string out;
    uint64_t h = seed;
    for (size_t i = 0; i < count; ++i) {
        h = Mix(h + i);
        out += alphabet[h % alphabet.size()];
    }
    return out;
}

std::string Digits(uint64_t seed, size_t count) {
    return Draw(seed, "0123456789", count);
}

/// The ids of a new order: the same order of the same data directory always gets the same ids.
struct OrderIds {
    std::string transactionId;
    std::string purchaseToken;
};

OrderIds MakeOrderIds(AppStore store, const std::string& productId, int64_t order) {
    // Order number, product id and application identifier all go into the seed, so two products
    // differ even under the same order number.
    const uint64_t seed =
        HashText(HashText(static_cast<uint64_t>(order), productId), engine::Application::Identifier());
    OrderIds ids;
    // Mixed once more from an altered seed, so the token runs through a different sequence than
    // the transaction id, which draws from the seed itself.
    ids.purchaseToken = Draw(Mix(seed ^ 0x70), "abcdefghijklmnopqrstuvwxyz", 24);
    switch (store) {
        case AppStore::GooglePlay:
            // Groups of 4, 4, 4 and 5 digits, in the form GPA.1234-5678-9012-34567. Each group has
            // its own seed, since the same one would repeat the same digits.
            ids.transactionId = "GPA." + Digits(seed, 4) + "-" + Digits(seed + 1, 4) + "-" +
                                Digits(seed + 2, 4) + "-" + Digits(seed + 3, 5);
            break;
        case AppStore::AmazonAppStore:
            ids.transactionId = "amzn1.receipt." + Draw(seed, "0123456789abcdef", 32);
            break;
        case AppStore::AppleAppStore:
        case AppStore::MacAppStore:
            ids.transactionId = "1000000" + Digits(seed, 9);
            break;
        case AppStore::Fake:
        case AppStore::NotSpecified:
            ids.transactionId =
                Draw(seed, "0123456789abcdef", 8) + "-" + Draw(seed + 1, "0123456789abcdef", 4) + "-" +
                Draw(seed + 2, "0123456789abcdef", 4) + "-" + Draw(seed + 3, "0123456789abcdef", 12);
            break;
    }
    return ids;
}

// Builds the payload in the form of the given store and wraps it in the envelope common to all of
// them. The purchase must already have its ids, developer payload and time, because they are
// copied into the text here.
std::string MakeReceipt(AppStore store, const StorePurchase& purchase) {
    std::string payload;
    switch (store) {
        case AppStore::GooglePlay: {
            // Turned into text before it is embedded, so the signature is computed over exactly
            // the characters that stand in "json"; inside the outer object this text appears
            // escaped.
            const std::string data = Json{
                {"orderId", purchase.transactionId},
                {"packageName", engine::Application::Identifier()},
                {"productId", purchase.productId},
                {"purchaseTime", purchase.purchaseTime},
                {"purchaseState", 0},
                {"developerPayload", purchase.developerPayload},
                {"purchaseToken",
                 purchase.purchaseToken}}.dump();
            std::string digest;
            // Four hashes of the same text with the seeds 0 to 3 give 4 * 8 = 32 bytes, which
            // Base64 turns into 44 characters. No key is involved, so the same data gives the same
            // signature.
            for (int i = 0; i < 4; ++i) {
                const uint64_t h = HashText(static_cast<uint64_t>(i), data);
                digest.append(reinterpret_cast<const char*>(&h), sizeof h);
            }
            payload = Json{{"json", data}, {"signature", Base64(digest)}}.dump();
            break;
        }
        case AppStore::AmazonAppStore:
            // The user id is drawn from the application identifier alone, so all purchases of one
            // application carry the same user.
            payload = Json{
                {"receiptId", purchase.transactionId},
                {"userId", "amzn1.account." + Draw(HashText(7, engine::Application::Identifier()),
                                                   "ABCDEFGHIJKLMNOPQRSTUVWXYZ0123456789", 28)},
                {"isSandbox",
                 false}}.dump();
            break;
        case AppStore::AppleAppStore:
        case AppStore::MacAppStore: {
            AppleReceipt receipt;
            receipt.bundleID = engine::Application::Identifier();
            receipt.inAppPurchaseReceipts.push_back(
                {purchase.productId, purchase.transactionId, purchase.transactionId, purchase.purchaseTime});
            // The receipt is binary and needs Base64 to fit into a JSON string. The bytes stay in
            // a named local because the string_view below merely points at them.
            const std::vector<uint8_t> bytes = receipt.ToBytes();
            payload = Base64(std::string_view(reinterpret_cast<const char*>(bytes.data()), bytes.size()));
            break;
        }
        case AppStore::Fake:
        case AppStore::NotSpecified:
            payload = "ThisIsFakeReceiptData";
            break;
    }
    return Json{
        {"Store", ReceiptStoreName(store)}, {"TransactionID", purchase.transactionId}, {"Payload", payload}}
        .dump();
}

/// The developer payload as the outbox shows it: an advertising id in it is masked.
std::string MaskedPayload(const std::string& payload) {
    // With exceptions switched off, text that is not JSON yields a discarded value, which is no
    // object, so a plain or empty payload comes back unchanged. Only the outbox line uses the
    // result; the purchase and its receipt keep the payload as given.
    Json json = Json::parse(payload, nullptr, false);
    if (!json.is_object() || !json.contains("advertising_id") || !json["advertising_id"].is_string())
        return payload;
    json["advertising_id"] = Outbox::Mask(json["advertising_id"].get<std::string>());
    return json.dump();
}

// Lists the kinds without a default label, so a compiler can warn when AppStore gains one; a kind
// without a case falls through to "Store".
std::string PromptStoreName(AppStore store) {
    switch (store) {
        case AppStore::GooglePlay:
            return "Google Play";
        case AppStore::AmazonAppStore:
            return "Amazon Appstore";
        case AppStore::AppleAppStore:
            return "App Store";
        case AppStore::MacAppStore:
            return "Mac App Store";
        case AppStore::Fake:
            return "Test store";
        case AppStore::NotSpecified:
            break;
    }
    return "Store";
}

// ============================================================================================ runtime

/// One per engine: its frames deliver the store's answers (at the start of each frame, with the input) and it
/// holds the prompt on screen.
class StoreRuntime {
  public:
    explicit StoreRuntime(engine::Engine& engine)
        : pump_(engine.OnInput().Subscribe(lang::Delegate<void()>([this] { inbox_.Pump(); }))) {}

    void Post(std::function<void()> work) { inbox_.Post(std::move(work)); }

    // Declared before pump_, whose callback uses it: members are destroyed in reverse order, so
    // the subscription goes before the inbox.
    lang::MainThreadContext inbox_;
    lang::Subscription pump_;
    engine::Ref<engine::GameObject> prompt_;
};

/// Runs `work` at the next frame of the running engine; nothing once it has shut down.
void Later(std::function<void()> work) {
    // Refusals, scripted answers and the outcome of Initialize all pass through here, so the
    // game's call has returned before its listener hears of them.
    if (StoreRuntime* runtime = engine::EngineModule<StoreRuntime>::Find()) runtime->Post(std::move(work));
}

// ============================================================================================ the store

class SimulatedStore final : public IStoreController,
                             public IExtensionProvider,
                             public std::enable_shared_from_this<SimulatedStore> {
  public:
    SimulatedStore(AppStore store, std::weak_ptr<IStoreListener> listener, ProductCollection products,
                   PurchaseBook book)
        : store_(store),
          listener_(std::move(listener)),
          products_(std::move(products)),
          book_(std::move(book)) {}

    const ProductCollection& Products() const override { return products_; }

    // The checks run in a fixed order and the first that fails decides the reason. A purchase that
    // passes is noted in the outbox, marked as running, and then answered by the next scripted
    // answer or, when there is none, by the player at the prompt.
    void InitiatePurchase(const std::shared_ptr<Product>& product,
                          const std::string& developerPayload) override {
        // Looked up again by store id, so the purchase works on this store's own Product even if
        // the caller passes an object from elsewhere.
        const std::shared_ptr<Product> known =
            product ? products_.WithStoreSpecificID(product->Definition().storeSpecificId) : nullptr;
        // The caller's own pointer goes back with the refusal, since there may be no known
        // product; a null product therefore reaches the listener as null.
        if (!known || !known->AvailableToPurchase())
            return FailLater(product, PurchaseFailureReason::ProductUnavailable);
        if (!IsPurchasingAvailable()) return FailLater(known, PurchaseFailureReason::PurchasingUnavailable);
        // Also true for the rest of the store's life after a held answer, which leaves the flag
        // set on purpose.
        if (purchasing_) return FailLater(known, PurchaseFailureReason::ExistingPurchasePending);
        const std::string& productId = known->Definition().storeSpecificId;
        for (const StorePurchase& kept : book_.purchases) {
            if (kept.productId != productId) continue;
            // A purchase still in the book blocks another of the same product: an acknowledged one
            // is owned, an unacknowledged one waits for its confirmation. A finished consumable is
            // no longer in the book and can be bought again.
            return FailLater(known, kept.acknowledged ? PurchaseFailureReason::DuplicateTransaction
                                                      : PurchaseFailureReason::ExistingPurchasePending);
        }
        Outbox::Append(StoreSimulator::Vendor, "purchase", {productId, MaskedPayload(developerPayload)});
        // Set before an answer can arrive, so a second purchase started in the same frame is
        // refused.
        purchasing_ = true;
        // The queued work and the prompt hold the store weakly. If the game lets go of the
        // controller first, the answer comes to nothing and no purchase is kept.
        std::weak_ptr<SimulatedStore> self = weak_from_this();
        if (std::optional<ScriptedAnswer> scripted = NextScriptedAnswer()) {
            Later([self, known, developerPayload, answer = *scripted] {
                if (auto store = self.lock()) store->Answer(known, developerPayload, answer);
            });
            return;
        }
        PromptContent content;
        content.storeName = PromptStoreName(store_);
        // A product without a title from the store is shown by its catalogue identifier.
        content.title = known->Metadata().localizedTitle.empty() ? known->Definition().id
                                                                 : known->Metadata().localizedTitle;
        content.description = known->Metadata().localizedDescription;
        content.price = known->Metadata().localizedPriceString;
        content.testPurchase = store_ == AppStore::Fake;
        PurchasePrompt* prompt = PurchasePrompt::Show(content, [self, known, developerPayload](bool buy) {
            if (auto store = self.lock())
                store->Answer(
                    known, developerPayload,
                    {buy ? PurchaseAnswer::Accept : PurchaseAnswer::Cancel, PurchaseFailureReason::Unknown});
        });
        // Remembered so that StoreSimulator can find the sheet and its buttons.
        if (StoreRuntime* runtime = engine::EngineModule<StoreRuntime>::Find())
            runtime->prompt_ = prompt->GetGameObject();
    }

    void ConfirmPendingPurchase(const std::shared_ptr<Product>& product) override {
        if (!product) return;
        // Product and transaction id must both match, so confirming an older transaction does not
        // finish a newer purchase. A product without a transaction id matches its first pending
        // purchase.
        for (const StorePurchase& kept : book_.purchases)
            if (!kept.acknowledged && kept.productId == product->Definition().storeSpecificId &&
                (product->TransactionID().empty() || kept.transactionId == product->TransactionID())) {
                Finish(kept.transactionId);
                // Finish may have replaced book_, which leaves `kept` and the loop's iterators
                // dangling, so the loop must end here.
                return;
            }
        lang::Log::Warning(StoreSimulator::LogCategory,
                           "No pending purchase of " + product->Definition().storeSpecificId + " to confirm");
    }

    /// Delivers every unfinished purchase of a configured product, oldest first.
    void DeliverPending() {
        // Copied out first, because a delivery can finish its purchase and so replace book_ in the
        // middle of a loop over it. Purchases of products that are no longer configured stay in
        // the book untouched.
        std::vector<StorePurchase> pending;
        for (const StorePurchase& kept : book_.purchases)
            if (!kept.acknowledged && products_.WithStoreSpecificID(kept.productId)) pending.push_back(kept);
        for (const StorePurchase& purchase : pending) Deliver(purchase);
    }

  private:
    void FailLater(const std::shared_ptr<Product>& product, PurchaseFailureReason reason) {
        // The work holds the listener and not the store, so a refusal still arrives when the
        // controller has been released meanwhile.
        std::weak_ptr<IStoreListener> listener = listener_;
        Later([listener, product, reason] {
            if (auto l = listener.lock()) l->OnPurchaseFailed(product, reason);
        });
    }

    void Answer(const std::shared_ptr<Product>& product, const std::string& developerPayload,
                ScriptedAnswer answer) {
        switch (answer.answer) {
            case PurchaseAnswer::Accept:
            case PurchaseAnswer::Hold: {
                // Accept and Hold both take the payment and write it down; they part only at the
                // delivery. A book that cannot be written ends in a failure with the reason
                // Unknown.
                std::optional<StorePurchase> taken = Take(product, developerPayload);
                if (!taken) return Fail(product, PurchaseFailureReason::Unknown);
                // The held purchase lies unacknowledged in the book, so DeliverPending hands it
                // over at the next start, as after a run cut off between payment and delivery.
                if (answer.answer == PurchaseAnswer::Hold) {
                    lang::Log::Info(StoreSimulator::LogCategory,
                                    "The purchase of " + taken->productId + " is kept and its delivery held");
                    return;  // still purchasing: the delivery never comes in this run
                }
                // Cleared before the delivery, because the listener may start the next purchase
                // from within ProcessPurchase and would otherwise be refused.
                purchasing_ = false;
                return Deliver(*taken);
            }
            case PurchaseAnswer::Cancel:
                return Fail(product, PurchaseFailureReason::UserCancelled);
            case PurchaseAnswer::Decline:
                return Fail(product, PurchaseFailureReason::PaymentDeclined);
            case PurchaseAnswer::Fail:
                return Fail(product, answer.reason);
        }
    }

    void Fail(const std::shared_ptr<Product>& product, PurchaseFailureReason reason) {
        // Cleared first for the same reason as in Answer: the listener may try again from within
        // OnPurchaseFailed.
        purchasing_ = false;
        if (auto l = listener_.lock()) l->OnPurchaseFailed(product, reason);
    }

    /// The store takes the payment: the purchase is kept before anyone hears of it. None when it cannot be
    /// kept (then no money is taken).
    std::optional<StorePurchase> Take(const std::shared_ptr<Product>& product,
                                      const std::string& developerPayload) {
        // Everything happens on a copy that replaces book_ after the write has succeeded. A failed
        // write leaves the purchases and the order number in memory just as the file has them.
        PurchaseBook next = book_;
        StorePurchase purchase;
        purchase.productId = product->Definition().storeSpecificId;
        purchase.type = product->Definition().type;
        // The order takes the current number, and the raised one is saved in the same write: with
        // nextOrder at 5 the ids come from 5 and the file then says 6.
        const OrderIds ids = MakeOrderIds(store_, purchase.productId, next.nextOrder++);
        purchase.transactionId = ids.transactionId;
        purchase.purchaseToken = ids.purchaseToken;
        purchase.developerPayload = developerPayload;
        purchase.purchaseTime = lang::DateTime::UtcNow().ToUnixTimeMilliseconds();
        // Must follow the assignments above, since the receipt is made from those fields.
        purchase.receipt = MakeReceipt(store_, purchase);
        next.purchases.push_back(purchase);
        if (!WriteBook(store_, next)) return std::nullopt;
        book_ = std::move(next);
        return purchase;
    }

    // The argument must not refer into book_: the listener may confirm from within
    // ProcessPurchase, which replaces the book, and the transaction id is read again afterwards.
    // Both callers pass a copy.
    void Deliver(const StorePurchase& purchase) {
        const std::shared_ptr<Product> product = products_.WithStoreSpecificID(purchase.productId);
        auto listener = listener_.lock();
        // Nothing is confirmed here, so the purchase stays pending in the book and comes again at
        // a later start.
        if (!product || !listener) return;
        // Set before the listener is called, so it finds the receipt and transaction id on the
        // product.
        product->SetPurchase(purchase.receipt, purchase.transactionId);
        // With another result the purchase stays pending until ConfirmPendingPurchase, and until
        // then the same product cannot be bought again.
        if (listener->ProcessPurchase({product}) == PurchaseProcessingResult::Complete)
            Finish(purchase.transactionId);
    }

    /// Finishes the purchase at the store: a consumable is forgotten, another kind kept as owned.
    void Finish(const std::string& transactionId) {
        auto it = std::find_if(book_.purchases.begin(), book_.purchases.end(),
                               [&](const StorePurchase& p) { return p.transactionId == transactionId; });
        // Makes a second confirmation harmless, as when the listener confirms within
        // ProcessPurchase and then returns Complete: a consumable is already gone, another kind
        // already acknowledged.
        if (it == book_.purchases.end() || it->acknowledged) return;
        const bool consumable = it->type == ProductType::Consumable;
        Outbox::Append(StoreSimulator::Vendor, consumable ? "consumePurchase" : "acknowledgePurchase",
                       {it->productId, Outbox::Mask(it->purchaseToken)});
        PurchaseBook next = book_;
        // `it` points into book_, so its position is carried over to the copy: the third purchase
        // has offset 2 in both.
        auto kept = next.purchases.begin() + (it - book_.purchases.begin());
        if (consumable)
            next.purchases.erase(kept);
        else
            kept->acknowledged = true;
        // A confirmation that cannot be written is delivered again at the next start, as a lost answer would.
        if (WriteBook(store_, next)) book_ = std::move(next);
    }

    const AppStore store_;
    // Held weakly, so the store does not keep the game's listener alive; once it is gone, failures
    // go unheard and deliveries stay pending.
    const std::weak_ptr<IStoreListener> listener_;
    ProductCollection products_;
    // Matches what was last read from or written to the file; Take and Finish replace it as a
    // whole after a successful write.
    PurchaseBook book_;
    bool purchasing_ = false;  ///< a purchase is between its start and its answer
};

ProductCollection MakeProducts(const ConfigurationBuilder& builder,
                               const std::vector<StoreProduct>& catalogue) {
    // Follows the configuration, not the catalogue. A configured product the store does not sell
    // is still made, with empty metadata and not available, so the game can look it up but not buy
    // it; a catalogue entry nobody configured is passed over.
    std::vector<std::shared_ptr<Product>> products;
    for (const ConfiguredProduct& configured : builder.Products()) {
        ProductDefinition definition{configured.id, builder.StoreSpecificIdOf(configured), configured.type};
        auto sold = std::find_if(catalogue.begin(), catalogue.end(), [&](const StoreProduct& p) {
            return p.storeSpecificId == definition.storeSpecificId;
        });
        ProductMetadata metadata;
        if (sold != catalogue.end()) {
            metadata.localizedPrice = sold->price;
            metadata.isoCurrencyCode = sold->isoCurrencyCode;
            // The catalogue's own price text wins; without one, a price of 1.99 in USD is shown as
            // "$1.99".
            metadata.localizedPriceString =
                sold->priceText.empty() ? FormatPrice(sold->price, sold->isoCurrencyCode) : sold->priceText;
            metadata.localizedTitle = sold->title;
            metadata.localizedDescription = sold->description;
        }
        products.push_back(
            std::make_shared<Product>(std::move(definition), std::move(metadata), sold != catalogue.end()));
    }
    return ProductCollection(std::move(products));
}

}  // namespace

// ============================================================================================ Purchasing

void Purchasing::Initialize(const std::shared_ptr<IStoreListener>& listener,
                            const ConfigurationBuilder& builder) {
    if (!listener) throw lang::ArgumentNullException("listener");
    // Must come before Later, which finds the runtime through Find and drops the work when there
    // is none.
    engine::EngineModule<StoreRuntime>::Require("Purchasing::Initialize");
    const AppStore store = builder.Module()->Store();
    OutboxValue::Array ids;
    for (const ConfiguredProduct& product : builder.Products())
        ids.emplace_back(builder.StoreSpecificIdOf(product));
    Outbox::Append(StoreSimulator::Vendor, "initialize",
                   {ReceiptStoreName(store), OutboxValue::MakeArray(ids)});
    std::optional<InitializationFailureReason> failure;
    {
        // The scripted failure is read now and not in the next frame, so a script changed after
        // this call does not affect this start. The catalogue below is likewise taken now, while
        // the purchase book is read when the work runs.
        SimulatorState& s = State();
        std::lock_guard lock(s.mutex);
        ++s.initializeCount;
        failure = s.initializationFailure;
    }
    ProductCollection products = MakeProducts(builder, CurrentCatalogue());
    std::weak_ptr<IStoreListener> weak = listener;
    // Mutable, because the captured products are moved on into the store.
    Later([weak, store, failure, products = std::move(products)]() mutable {
        auto l = weak.lock();
        if (!l) return;
        if (failure) return l->OnInitializeFailed(*failure);
        const auto& all = products.All();
        // Also true for an empty list, so a configuration without products ends the same way as
        // one whose products are all unknown to the store.
        if (std::none_of(all.begin(), all.end(), [](const auto& p) { return p->AvailableToPurchase(); }))
            return l->OnInitializeFailed(InitializationFailureReason::NoProductsAvailable);
        PurchaseBook book = ReadBook(store);
        // Owned products get their receipts before OnInitialized, so the listener can see there
        // what the player has. Pending purchases get theirs later, in Deliver.
        for (const StorePurchase& kept : book.purchases)
            if (kept.acknowledged)
                if (auto owned = products.WithStoreSpecificID(kept.productId))
                    owned->SetPurchase(kept.receipt, kept.transactionId);
        // The store must be owned by a shared_ptr, as weak_from_this would otherwise give an empty
        // pointer and each answer would be lost.
        auto controller = std::make_shared<SimulatedStore>(store, weak, std::move(products), std::move(book));
        // One object serves as controller and as extension provider. The listener has to keep it:
        // no strong reference is left here after this function, and pending answers hold it
        // weakly.
        l->OnInitialized(controller, controller);
        // After OnInitialized, so the listener already has the controller when the first kept
        // purchase arrives.
        controller->DeliverPending();
    });
}

// ============================================================================================ StoreSimulator

void StoreSimulator::SetCatalogue(std::vector<StoreProduct> products) {
    SimulatorState& s = State();
    std::lock_guard lock(s.mutex);
    // Counts from the next Initialize or Catalogue call; products already made keep their price
    // and texts.
    s.catalogue = std::move(products);
}

void StoreSimulator::ScriptInitialization(std::optional<InitializationFailureReason> failure) {
    SimulatorState& s = State();
    std::lock_guard lock(s.mutex);
    // Not used up as the purchase answers are: it applies to each later Initialize until it is set
    // to none or Reset is called.
    s.initializationFailure = failure;
}

void StoreSimulator::SetPurchasingAvailable(bool available) {
    SimulatorState& s = State();
    std::lock_guard lock(s.mutex);
    // Asked when a purchase begins, so one already waiting at the prompt can still be completed.
    s.purchasingAvailable = available;
}

void StoreSimulator::ScriptPurchase(PurchaseAnswer answer, PurchaseFailureReason reason) {
    SimulatorState& s = State();
    std::lock_guard lock(s.mutex);
    // Answers are used in the order they were scripted; the reason matters only together with
    // PurchaseAnswer::Fail.
    s.answers.push_back({answer, reason});
}

void StoreSimulator::Reset() {
    {
        // Clears the scripts and the count, but not the purchases on disk. The lock ends with this
        // block, before the engine's objects are touched.
        SimulatorState& s = State();
        std::lock_guard lock(s.mutex);
        s.catalogue.reset();
        s.initializationFailure.reset();
        s.purchasingAvailable = true;
        s.answers.clear();
        s.initializeCount = 0;
    }
    if (engine::GameObject* prompt = Prompt()) {
        // Hidden first, so that Prompt returns null from here on, whenever the destruction takes
        // effect. The sheet's answer is not called.
        prompt->SetActive(false);
        engine::Object::Destroy(prompt);
    }
}

std::vector<StoreProduct> StoreSimulator::Catalogue() {
    return CurrentCatalogue();
}

// Reads the file and not a running store's memory, so it shows what a restart would find. As at a
// start, an unreadable file is moved aside by this call.
std::vector<StorePurchase> StoreSimulator::Purchases(AppStore store) {
    return ReadBook(store).purchases;
}

std::filesystem::path StoreSimulator::PurchasesPath(AppStore store) {
    return BookPath(store);
}

// Counts starts that fail as well; a call without a listener throws before it is counted.
int StoreSimulator::InitializeCount() {
    SimulatorState& s = State();
    std::lock_guard lock(s.mutex);
    return s.initializeCount;
}

engine::GameObject* StoreSimulator::Prompt() {
    StoreRuntime* runtime = engine::EngineModule<StoreRuntime>::Find();
    engine::GameObject* prompt = runtime ? runtime->prompt_.Get() : nullptr;
    // The reference is not cleared when the player answers, but Choose deactivates the sheet at
    // once, so an inactive one counts as no prompt.
    return prompt && prompt->ActiveSelf() ? prompt : nullptr;
}

engine::GameObject* StoreSimulator::PromptButton(bool buy) {
    engine::GameObject* prompt = Prompt();
    auto* component = prompt ? prompt->GetComponent<PurchasePrompt>() : nullptr;
    // Reached when no sheet is up as well as when the object has no PurchasePrompt, so callers
    // must expect null.
    if (!component) return nullptr;
    return buy ? component->BuyButton() : component->CancelButton();
}

// Puts the symbol of four known currencies before the amount and any other code after it, as in
// "1.99 CHF". The digits are those of Decimal::ToString; nothing is rounded here to suit the
// currency.
std::string FormatPrice(const Decimal& price, const std::string& isoCurrencyCode) {
    const std::string amount = price.ToString();
    if (isoCurrencyCode == "USD") return "$" + amount;
    if (isoCurrencyCode == "EUR") return "\u20AC" + amount;
    if (isoCurrencyCode == "GBP") return "\u00A3" + amount;
    if (isoCurrencyCode == "JPY") return "\u00A5" + amount;
    return amount + " " + isoCurrencyCode;
}

}  // namespace sdk::purchasing
