/*
 * Defines throwable types rooted in one class that derives from std::runtime_error, so a handler
 * can catch one kind, a family through its base, or everything here through std::exception. The
 * plain types are stamped out by a macro that is undefined again near the end; types that carry
 * extra data, such as an object name, a parameter name or nested errors, are written by hand.
 * Constructors compose the complete text before the base is built, because what() cannot be
 * changed afterwards. A last helper turns a captured exception_ptr into text by rethrowing it
 * locally.
 */
#pragma once
// The exception set the framework throws for programming errors. Each carries its fixed message;
// TypeName() gives the short type name used where the original printed the exception's type.

#include <exception>
#include <stdexcept>
#include <string>
#include <vector>

namespace lang {

class Exception : public std::runtime_error {
  public:
    explicit Exception(const std::string& message) : std::runtime_error(message) {}
    /// The message, as `Message` would give it.
    std::string Message() const { return what(); }
    // Virtual so that a handler holding a base reference still gets the thrown type's name. A
    // derived type without its own override reports the name of its nearest base that has one.
    virtual const char* TypeName() const { return "Exception"; }
};

// The type name and the TypeName() text both come from Name, so they cannot drift apart. Base must
// already be declared and must accept a message string. The body ends without a semicolon, which
// each use supplies.
#define LANG_DECLARE_EXCEPTION(Name, Base, DefaultMessage)           \
    class Name : public Base {                                       \
      public:                                                        \
        Name() : Base(DefaultMessage) {}                             \
        explicit Name(const std::string& message) : Base(message) {} \
        const char* TypeName() const override { return #Name; }      \
    }

LANG_DECLARE_EXCEPTION(SystemException, Exception, "System error.");
LANG_DECLARE_EXCEPTION(InvalidOperationException, SystemException,
                       "Operation is not valid due to the current state of the object.");
LANG_DECLARE_EXCEPTION(NotSupportedException, SystemException, "Specified method is not supported.");
LANG_DECLARE_EXCEPTION(NotImplementedException, SystemException,
                       "The method or operation is not implemented.");
LANG_DECLARE_EXCEPTION(KeyNotFoundException, SystemException,
                       "The given key was not present in the dictionary.");
LANG_DECLARE_EXCEPTION(InvalidCastException, SystemException, "Specified cast is not valid.");
LANG_DECLARE_EXCEPTION(FormatException, SystemException,
                       "One of the identified items was in an invalid format.");
LANG_DECLARE_EXCEPTION(IOException, SystemException, "I/O error occurred.");
// Also caught by a handler for IOException, so a handler meant for end of stream has to come
// before that one.
LANG_DECLARE_EXCEPTION(EndOfStreamException, IOException, "Unable to read beyond the end of the stream.");
LANG_DECLARE_EXCEPTION(OperationCanceledException, SystemException, "The operation was canceled.");

class ObjectDisposedException : public InvalidOperationException {
  public:
    /// "Cannot access a disposed object.\nObject name: 'X'." as .NET words it.
    explicit ObjectDisposedException(const std::string& objectName)
        : InvalidOperationException("Cannot access a disposed object.\nObject name: '" + objectName + "'."),
          objectName_(objectName) {}
    // The message is used as given, without the name in it; the name is then available through
    // ObjectName() alone.
    ObjectDisposedException(const std::string& objectName, const std::string& message)
        : InvalidOperationException(message), objectName_(objectName) {}
    const char* TypeName() const override { return "ObjectDisposedException"; }
    const std::string& ObjectName() const { return objectName_; }

  private:
    std::string objectName_;
};

class ArgumentException : public SystemException {
  public:
    ArgumentException() : SystemException("Value does not fall within the expected range.") {}
    explicit ArgumentException(const std::string& message) : SystemException(message) {}
    /// Appends " (Parameter 'name')" as .NET does.
    ArgumentException(const std::string& message, const std::string& paramName)
        : SystemException(WithParam(message, paramName)), paramName_(paramName) {}
    const char* TypeName() const override { return "ArgumentException"; }
    const std::string& ParamName() const { return paramName_; }

  protected:
    // Static because it runs while the base is being initialised, before paramName_ exists. "Bad
    // value." with "count" gives "Bad value. (Parameter 'count')", and an empty name leaves the
    // message as it is.
    static std::string WithParam(const std::string& message, const std::string& paramName) {
        return paramName.empty() ? message : message + " (Parameter '" + paramName + "')";
    }

  private:
    std::string paramName_;
};

class ArgumentNullException : public ArgumentException {
  public:
    ArgumentNullException() : ArgumentException("Value cannot be null.") {}
    // A lone string here is the parameter name, not the message, unlike in ArgumentException.
    // Passing "work" gives "Value cannot be null. (Parameter 'work')".
    explicit ArgumentNullException(const std::string& paramName)
        : ArgumentException("Value cannot be null.", paramName) {}
    // The name comes first and the message second, the reverse of ArgumentException. Both are
    // strings, so swapped arguments still compile.
    ArgumentNullException(const std::string& paramName, const std::string& message)
        : ArgumentException(message, paramName) {}
    const char* TypeName() const override { return "ArgumentNullException"; }
};

class ArgumentOutOfRangeException : public ArgumentException {
  public:
    ArgumentOutOfRangeException()
        : ArgumentException("Specified argument was out of the range of valid values.") {}
    explicit ArgumentOutOfRangeException(const std::string& paramName)
        : ArgumentException("Specified argument was out of the range of valid values.", paramName) {}
    ArgumentOutOfRangeException(const std::string& paramName, const std::string& message)
        : ArgumentException(message, paramName) {}
    const char* TypeName() const override { return "ArgumentOutOfRangeException"; }
};

/// Several errors at once (when-all, disposing many objects). Message lists the inner messages.
class AggregateException : public Exception {
  public:
    explicit AggregateException(std::vector<std::exception_ptr> inner)
        : AggregateException("One or more errors occurred.", std::move(inner)) {}
    // The base is initialised before the members, so Compose reads the list before it is moved
    // into inner_.
    AggregateException(const std::string& message, std::vector<std::exception_ptr> inner)
        : Exception(Compose(message, inner)), inner_(std::move(inner)) {}
    const char* TypeName() const override { return "AggregateException"; }
    const std::vector<std::exception_ptr>& InnerExceptions() const { return inner_; }

  private:
    // Appends one bracketed text per inner error, in list order, for example "One or more errors
    // occurred. (disk full) (unknown error)".
    static std::string Compose(const std::string& message, const std::vector<std::exception_ptr>& inner) {
        std::string text = message;
        for (const auto& e : inner) {
            try {
                // Rethrowing a null pointer is not allowed, so a null entry adds nothing to the
                // text, though it stays in InnerExceptions().
                if (e) std::rethrow_exception(e);
            } catch (const std::exception& ex) {
                text += " (";
                text += ex.what();
                text += ")";
            } catch (...) {
                text += " (unknown error)";
            }
        }
        return text;
    }
    std::vector<std::exception_ptr> inner_;
};

#undef LANG_DECLARE_EXCEPTION

/// Message of any exception_ptr, for logs.
inline std::string ExceptionMessage(const std::exception_ptr& e) {
    // std::rethrow_exception needs a non-null pointer; no exception gives an empty string.
    if (!e) return {};
    try {
        std::rethrow_exception(e);
    } catch (const std::exception& ex) {
        return ex.what();
    } catch (...) {
        return "unknown error";
    }
}

}  // namespace lang
