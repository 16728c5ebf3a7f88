// Owns the precompiled header every test executable reuses (the test framework and the JSON
// library); it holds no test.
