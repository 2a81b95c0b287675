#pragma once
// Sets the registered fields of an object from JSON, walking the type registry's descriptors (the value forms
// are in docs/ASSETS.md). The one reader of registered fields: the engine's assets and templates, and above
// it the framework's settings assets (`framework::AssetSource`), read through it. With a null target it only
// checks the JSON, which is how templates are checked when loaded. Object references and asset paths are left
// to the caller's resolvers; without them they are errors. What was written before a failure stays written,
// so callers read into a fresh object and drop it on failure.
//
// A failure is kept as a JsonFieldProblem (what went wrong, on what, where); Error() words it in the engine's
// texts, and a caller with texts of its own words the problem itself.

#include <cstddef>
#include <functional>
#include <memory>
#include <string>
#include <vector>

#include <nlohmann/json.hpp>

namespace lang {
class Type;
}

namespace engine {
class Asset;
class Object;

namespace detail {
struct RefAdapter;
}

/// A {"ref": "Child/Grandchild", "component": "Engine.SpriteRenderer"} value.
struct RefValue {
    std::string path;                       ///< from the template's root; empty for the root itself
    const lang::Type* component = nullptr;  ///< the named component type, or null
};

/// How a reader treats the keys and numbers where its callers' stored files differ. The defaults are the
/// engine's assets and templates.
struct JsonFieldOptions {
    /// The key naming a derived class in a handle's object.
    std::string typeTag = "$type";
    /// The tag is passed over in the object of every record, not only in a handle's, where it picks the
    /// class.
    bool tagInEveryRecord = false;
    /// ReadFields passes over the top-level keys starting with '$': they belong to the caller ("$enabled").
    bool skipCallerKeys = true;
    /// Integer fields also take numbers written with a fraction or an exponent whose value is whole (3.0,
    /// 1e2), and integer map keys are read as JSON number text (" 1", "1.0").
    bool wholeFloatsAsIntegers = false;
    /// An enum number must be a member's value (for flags: made of members' bits); false stores any number.
    bool checkEnumNumbers = true;
};

/// One step of the path from the top-level object to a value.
struct JsonFieldStep {
    enum class Kind { Field, Index, Key };
    Kind kind = Kind::Field;
    std::string name;  ///< the field's name, or the map key's text
    size_t index = 0;  ///< the array index
};

/// Why reading stopped, and where.
struct JsonFieldProblem {
    enum class Kind {
        None,
        WrongForm,      ///< the value (of JSON kind `got`) is not the `expected` form of `type`
        OutOfRange,     ///< the number `text` does not fit `type` (an integer, float or char16_t)
        NotACharacter,  ///< a text for the char16_t `type` that is not one character
        NotAMember,     ///< `text` names no member of the enum `type`
        NotAValue,      ///< the number `text` is no value of the enum `type` (flags: has bits no member has)
        TooManyValues,  ///< `count` values in the array form of `type`, which has `limit` fields
        UnknownField,   ///< `type` has no field named `text`
        BadKey,         ///< the map key `text` cannot be read as `type`
        UnknownClass,   ///< the type tag names no registered class: `text`
        NotDerived,     ///< the tag's class `other` is not a `type`
        NotConstructible,  ///< `type` cannot be made: abstract, or no parameterless constructor
        Unsupported,       ///< values of `type` cannot be set from data
        Other,             ///< a resolver's or a reference's own words, in `text`
    };
    /// The forms a value was expected in (WrongForm).
    enum class Form {
        Boolean,
        Character,
        Integer,
        Number,
        String,
        EnumMember,  ///< a member's name or number
        Record,      ///< a record's object (or array)
        Sequence,
        Map,
        AssetPath,      ///< a resource path, for a handle of the asset class `type`
        HandleObject,   ///< an object or null, for a handle of `type`
        Reference,      ///< {"ref": ...} to `type`
        ComponentName,  ///< the text of a reference's "component"
        TypeName,       ///< the text of the type tag
        Fields,         ///< the top-level object of `type`'s fields
    };

    Kind kind = Kind::None;
    Form expected = Form::Fields;
    nlohmann::json::value_t got = nlohmann::json::value_t::null;
    const lang::Type* type = nullptr;
    const lang::Type* other = nullptr;
    std::string text;
    size_t count = 0;
    size_t limit = 0;
    std::vector<JsonFieldStep> path;

    /// The path as text: "points[2].x", map keys in brackets ("prices[coin]"); empty for the top level.
    std::string Where() const;
    /// The engine's words for the `expected` form: "a number for float".
    std::string ExpectedText() const;
    /// The engine's words for the problem, without the path: "expected a number for float, got a string".
    std::string Text() const;
    /// "field 'points[2].x': " + Text(), or Text() alone for the top level.
    std::string Message() const;
};

class JsonFieldReader {
  public:
    /// Checks (out null) or finds (out set) the object a reference to a `target` names. Returns the problem,
    /// empty when there is none.
    using RefResolver =
        std::function<std::string(const RefValue& ref, const lang::Type& target, Object** out)>;
    /// Checks (out null) or loads (out set) the asset at a resource path for a handle of `element`.
    using AssetResolver = std::function<std::string(const std::string& path, const lang::Type& element,
                                                    std::shared_ptr<Asset>* out)>;

    /// A null ref resolver makes every object reference an error (settings assets have none), a null asset
    /// resolver every asset path.
    JsonFieldReader(RefResolver refs, AssetResolver assets, JsonFieldOptions options = {})
        : refs_(std::move(refs)), assets_(std::move(assets)), options_(std::move(options)) {}

    /// Sets the fields named by `object`'s keys on `target`, an object of `type` (null: checks only).
    /// False at the first problem, with Problem() and Error() set.
    bool ReadFields(const nlohmann::json& object, const lang::Type& type, void* target);
    /// Sets (or checks) one value of `type`.
    bool ReadValue(const nlohmann::json& value, const lang::Type& type, void* target);
    /// The first problem, for callers that word it themselves.
    const JsonFieldProblem& Problem() const { return problem_; }
    /// The first problem in the engine's words (Problem().Message()).
    const std::string& Error() const { return error_; }

  private:
    enum class Meta { None, Handle, Top };

    bool Read(const nlohmann::json& value, const lang::Type& type, void* target);
    bool ReadInteger(const nlohmann::json& value, const lang::Type& type, void* target);
    bool ReadEnum(const nlohmann::json& value, const lang::Type& type, void* target);
    bool ReadObject(const nlohmann::json& object, const lang::Type& type, void* target, Meta meta);
    /// Runs the type's after-read hooks on a read object (none in the checking pass, with no target).
    bool Finish(const lang::Type& type, void* target);
    bool ReadRecord(const nlohmann::json& value, const lang::Type& type, void* target);
    bool ReadSequence(const nlohmann::json& value, const lang::Type& type, void* target);
    bool ReadMap(const nlohmann::json& value, const lang::Type& type, void* target);
    bool ReadHandle(const nlohmann::json& value, const lang::Type& type, void* target);
    bool ReadRef(const nlohmann::json& value, const detail::RefAdapter& adapter, void* target);
    bool Fail(JsonFieldProblem problem);
    bool Fail(JsonFieldProblem::Kind kind, const lang::Type& type, std::string text = {});
    bool Other(std::string text);
    bool Expected(JsonFieldProblem::Form form, const lang::Type& type, const nlohmann::json& got);

    RefResolver refs_;
    AssetResolver assets_;
    JsonFieldOptions options_;
    std::vector<JsonFieldStep> path_;
    JsonFieldProblem problem_;
    std::string error_;
};

}  // namespace engine
