# Each benchmark once with tiny counts, only to show that it builds and runs; the figures of
# such a run mean nothing.
quendril_add_test(Benchmark.Frames
  COMMAND BenchFrames --rounds 1 --frames 2
  # Its window is the demonstration's own, which the program tests look for.
  PROPERTIES RUN_SERIAL TRUE)
quendril_add_test(Benchmark.Binding
  COMMAND BenchBinding --rounds 1 --loads 1 --queries 1 --repeats 1)
quendril_add_test(Benchmark.Registry COMMAND BenchRegistry --rounds 1 --loads 1 --repeats 1)
quendril_add_test(Benchmark.Calls COMMAND BenchCalls --rounds 1 --calls 1)
