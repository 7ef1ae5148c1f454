// The browser tests' checks: each prints its line, and the count of failed ones
// decides the test's exit.
let failed = 0;

// actual is compared with expected, or expected is a test that actual must pass.
export function check(what, actual, expected) {
  const ok = typeof expected == "function" ? expected(actual) : actual == expected;
  const shown = ok || typeof expected == "function" ? "" : ` (expected ${JSON.stringify(expected)})`;
  console.log(`${ok ? "ok  " : "FAIL"} ${what}: ${JSON.stringify(actual)}${shown}`);
  if (!ok) failed++;
}

export function failures() {
  return failed;
}
