# The real-time tick that redraws only what changed, against one that draws everything.
orv_add_test(RealTimeIdentityTest SOURCES RealTimeIdentityTest.cpp LIBS orv_frame_test_support QT)
# The same on a screen of device pixel ratio 2, where text is drawn finer than the canvas's
# pixels.
add_test(NAME RealTimeIdentityAt2x COMMAND RealTimeIdentityTest)
set_tests_properties(RealTimeIdentityAt2x PROPERTIES
  ENVIRONMENT "QT_QPA_PLATFORM=offscreen;TZ=UTC;LANG=C.UTF-8;QT_SCALE_FACTOR=2" TIMEOUT 300)
# And at 1.5, where the canvas's pixels are blocks of 1 and 2 device pixels.
add_test(NAME RealTimeIdentityAt1_5x COMMAND RealTimeIdentityTest)
set_tests_properties(RealTimeIdentityAt1_5x PROPERTIES
  ENVIRONMENT "QT_QPA_PLATFORM=offscreen;TZ=UTC;LANG=C.UTF-8;QT_SCALE_FACTOR=1.5" TIMEOUT 300)
