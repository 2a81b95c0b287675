/*
 * Writes the retry line for the BaseRepeater template, so its header needs no logging or
 * formatting includes.
 */
#include "framework/network/BaseRepeater.h"

#include "platform/lang/Log.h"
#include "platform/lang/StringFormat.h"

namespace framework::http::detail {

void LogRetry(int32_t milliseconds) {
    lang::Log::Info("Http", lang::Format("[{0}] Retry to perform operation in {1} milliseconds.",
                                         "BaseRepeater", milliseconds));
}

}  // namespace framework::http::detail
