# A headless session in a fresh data directory leaves the vendors' outboxes there: one JSON line per call
# that would have left the device. Run with -DAPP=<game_app> -DASSETS=<assets> -DDATA=<data dir>.
# The frames are many: the workers run on machine time while the frames do not wait for them, so a loaded
# machine finishes the start-up later in the session.
file(REMOVE_RECURSE "${DATA}")
execute_process(COMMAND "${APP}" --headless --frames 1500 --accept-consent --assets "${ASSETS}" --data-dir "${DATA}"
                RESULT_VARIABLE code OUTPUT_VARIABLE out ERROR_VARIABLE out)
if(NOT code EQUAL 0)
  message(FATAL_ERROR "the session ended with ${code}:\n${out}")
endif()

function(expect vendor pattern)
  set(path "${DATA}/outbox/${vendor}.jsonl")
  if(NOT EXISTS "${path}")
    message(FATAL_ERROR "no outbox ${vendor}.jsonl")
  endif()
  file(READ "${path}" text)
  if(NOT text MATCHES "${pattern}")
    message(FATAL_ERROR "${vendor}.jsonl has no line matching ${pattern}:\n${text}")
  endif()
endfunction()

set(time "\\{\"time\":\"[0-9]+-[0-9][0-9]-[0-9][0-9]T[0-9:.]+Z\"")
# Attribution: the consent, then the start with the masked key and the device identifier.
expect(appsflyer "${time},\"call\":\"setUserConsent\",\"args\":\\[true\\]\\}\n${time},\"call\":\"init\",\"args\":\\[\"\\*\\*\\*\\*[^\"]+\",\"[0-9a-f]+\",(true|false)\\]\\}")
# Firebase: collection, the default app, the user id, the session count and the attribution id.
expect(firebase "\"call\":\"analytics.setAnalyticsCollectionEnabled\",\"args\":\\[true\\]")
expect(firebase "\"call\":\"app.create\",\"args\":\\[\"\\[DEFAULT\\]\"\\]")
expect(firebase "\"call\":\"analytics.setUserId\",\"args\":\\[\"[0-9a-f]+\"\\]")
expect(firebase "\"call\":\"analytics.setUserProperty\",\"args\":\\[\"sessions_count\",\"1\"\\]")
expect(firebase "\"call\":\"analytics.logEvent\",\"args\":\\[\"appsflyer_id_did_fetch\",\\{\"appsflyer_id\":\"[0-9]+-[0-9]+\"\\}\\]")
# The store: the start asks for the catalogue's twelve packs.
expect(store "\"call\":\"initialize\",\"args\":\\[\"fake\",\\[\"com\\.orvane\\.quillory\\.iap\\.pack\\.s\",[^]]*\"com\\.orvane\\.quillory\\.iap\\.pack\\.xxxl\"\\]\\]")
# The engine's analytics: the session start, by reachability.
expect(engineanalytics "\"call\":\"customEvent\",\"args\":\\[\"session_start_(internet|nointernet)\",null\\]")
# The direct reporter's level events, once levels are played in the session.
if(EXISTS "${DATA}/outbox/appmetrica.jsonl")
  expect(appmetrica "\"args\":\\[\"level_start\",\\{\"level_number\":[0-9]+,\"level_name\":[0-9]+,\"level_count\":[0-9]+,\"level_type\":\"(boss|regular)\",\"level_loop\":[0-9]+\\}\\]")
  file(READ "${DATA}/outbox/appmetrica.jsonl" metrica)
  if(metrica MATCHES "\"level_finish\"")
    expect(appmetrica "\"args\":\\[\"level_finish\",\\{\"level_number\":[0-9]+,\"level_name\":[0-9]+,\"level_count\":[0-9]+,\"level_random\":0,\"time\":[0-9]+,\"result\":\"(win|lose|restart|leave)\",\"progress\":[0-9]+,\"level_type\":\"(boss|regular)\",\"level_loop\":[0-9]+\\}\\]")
  endif()
endif()
