# Two entry points for a fresh machine: `make demo` and `make check`.
#   make demo    install what is missing, build the suite (no tests), install
#                it under ./install, compile and run the example application
#                in $(BUILD)/demo
#   make check   install what is missing, build everything, run every test
#   make check-sanitize
#                the same under AddressSanitizer and UndefinedBehaviorSanitizer,
#                in $(SANITIZE_BUILD) (default build-sanitize); the first
#                finding stops the program that has it
#   make fuzz    build the compiler and the source tools and feed them
#                mutated sources: FUZZ_INPUTS per tool (default 20000) or
#                for FUZZ_SECONDS (default 0: no limit), whichever ends
#                first, on FUZZ_WORKERS (default 2) processes, the tools
#                FUZZ_TOOLS (default all); what breaks them is reduced and
#                kept in $(BUILD)/fuzz-out
#   make model   the exact-model tests of tests/model with MODEL_SEED
#                (default 1) and MODEL_COUNT statements per family (default
#                20000), the families MODEL_FAMILIES (default all)
# NIST=DIR names the CCVS-85 conformance programs (default: ../shared/nist
# beside the checkout).
BUILD   ?= build
PREFIX  ?= $(CURDIR)/install
JOBS    ?= $(shell nproc)
NIST    ?=
FUZZ_INPUTS  ?= 20000
FUZZ_SECONDS ?= 0
FUZZ_WORKERS ?= 2
FUZZ_TOOLS   ?= qmcbc,xmlqmminer,qmcbpp,qmesql,hostctl
SANITIZE_BUILD ?= build-sanitize
MODEL_SEED   ?= 1
MODEL_COUNT  ?= 20000
MODEL_FAMILIES ?= $(patsubst tests/model/%_model.py,%,$(wildcard tests/model/*_model.py))

NIST_ARG = $(if $(NIST),-DQMCOB_NIST_DIR=$(abspath $(NIST)))
CMAKE_ARGS = -S . -B $(BUILD) -G Ninja -DCMAKE_INSTALL_PREFIX=$(PREFIX) $(NIST_ARG)

.PHONY: setup demo check check-sanitize fuzz model clean

setup:
	@sh scripts/setup.sh

demo: setup
	@cmake $(CMAKE_ARGS) -DBUILD_TESTING=OFF
	@cmake --build $(BUILD) -j $(JOBS)
	@cmake --install $(BUILD) >/dev/null
	@sh scripts/demo.sh $(PREFIX) $(BUILD)/demo

check: setup
	@cmake $(CMAKE_ARGS) -DBUILD_TESTING=ON
	@cmake --build $(BUILD) -j $(JOBS)
	@cd $(BUILD) && ctest --output-on-failure -j $(JOBS)

# Leaks are not findings (the compiler and the runtime leave what they free
# at exit to the system); every other report aborts the program.
check-sanitize: setup
	@cmake -S . -B $(SANITIZE_BUILD) -G Ninja -DBUILD_TESTING=ON -DQMCOB_SANITIZE=ON $(NIST_ARG)
	@cmake --build $(SANITIZE_BUILD) -j $(JOBS)
	@cd $(SANITIZE_BUILD) && \
	  ASAN_OPTIONS=detect_leaks=0:abort_on_error=1 \
	  UBSAN_OPTIONS=halt_on_error=1:abort_on_error=1:print_stacktrace=1 \
	  ctest --output-on-failure -j $(JOBS)

fuzz:
	@cmake $(CMAKE_ARGS) -DBUILD_TESTING=ON
	@cmake --build $(BUILD) -j $(JOBS)
	@python3 tests/fuzz/fuzz.py --bin $(BUILD)/bin --tools $(FUZZ_TOOLS) \
	  --inputs $(FUZZ_INPUTS) --seconds $(FUZZ_SECONDS) \
	  --workers $(FUZZ_WORKERS) --out $(BUILD)/fuzz-out \
	  $(if $(NIST),--corpus tests --corpus $(NIST))

model:
	@cmake $(CMAKE_ARGS) -DBUILD_TESTING=ON
	@cmake --build $(BUILD) -j $(JOBS)
	@status=0; for f in $(MODEL_FAMILIES); do \
	  python3 tests/model/$${f}_model.py $(BUILD) --seed $(MODEL_SEED) \
	    --count $(MODEL_COUNT) --jobs $(JOBS) --keep $(BUILD)/model-out/$$f \
	    || status=1; \
	done; exit $$status

clean:
	rm -rf $(BUILD) $(PREFIX)
