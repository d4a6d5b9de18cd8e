# The calendar reader beside an independent iCalendar library (python3-icalendar with
# recurring_ical_events) over a table of calendar files.
add_executable(IcsProbe IcsProbe.cpp)
target_link_libraries(IcsProbe PRIVATE orv_ical)
add_test(NAME IcsOracle
         COMMAND /usr/bin/python3 ${CMAKE_CURRENT_SOURCE_DIR}/ics_oracle.py
                 --probe $<TARGET_FILE:IcsProbe> --cases ${CMAKE_CURRENT_SOURCE_DIR}/ics-oracle)
set_tests_properties(IcsOracle PROPERTIES ENVIRONMENT "TZ=UTC;LANG=C.UTF-8" TIMEOUT 300
                                          SKIP_RETURN_CODE 77)
