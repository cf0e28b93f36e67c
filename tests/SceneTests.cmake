# The scene and the frame against the fake GL and GLU of fixtures/.
quendril_test(SceneTest SOURCES SceneTest.cpp BindingTestSupport.cpp LIBRARIES demo gdi32 user32)
target_compile_definitions(SceneTest PRIVATE FIXTURE_ROOT="${binding_fixture_root}")
add_dependencies(SceneTest BindingFixtures)
quendril_add_test(Scene COMMAND SceneTest)
