// A small client of Chromium's DevTools protocol for the browser tests (node 20
// has the WebSocket client behind --experimental-websocket).
export const sleep = (ms) => new Promise((done) => setTimeout(done, ms));

export async function connect(port) {
  const targets = await (await fetch(`http://127.0.0.1:${port}/json`)).json();
  const page = targets.find((t) => t.type == "page");
  const socket = new WebSocket(page.webSocketDebuggerUrl);
  await new Promise((done) => socket.addEventListener("open", done));
  let nextId = 1;
  const pending = new Map();
  const problems = [];
  socket.addEventListener("message", (event) => {
    const message = JSON.parse(event.data);
    if (message.id && pending.has(message.id)) {
      pending.get(message.id)(message);
      pending.delete(message.id);
    }
    // Leaving a page with a game on asks first: the tests always leave.
    if (message.method == "Page.javascriptDialogOpening" && message.params.type == "beforeunload")
      send("Page.handleJavaScriptDialog", { accept: true });
    if (message.method == "Runtime.exceptionThrown") {
      const details = message.params.exceptionDetails;
      problems.push((details.exception && details.exception.description) || details.text);
    }
    if (message.method == "Runtime.consoleAPICalled" && message.params.type == "error")
      problems.push(message.params.args.map((a) => a.value).join(" "));
  });
  const send = (method, params = {}) =>
    new Promise((done) => {
      const id = nextId++;
      pending.set(id, done);
      socket.send(JSON.stringify({ id, method, params }));
    });
  const evaluate = async (expression) => {
    const reply = await send("Runtime.evaluate", { expression, returnByValue: true, awaitPromise: true });
    if (reply.result.exceptionDetails) throw new Error(`${expression}: ${JSON.stringify(reply.result.exceptionDetails)}`);
    return reply.result.result.value;
  };
  // Waits until the expression is true, or fails after timeoutMs. While the page
  // goes from one document to the next an evaluation may find none: it is asked again.
  const until = async (expression, timeoutMs = 20000) => {
    const start = Date.now();
    for (;;) {
      let value = false, error = null;
      try {
        value = await evaluate(expression);
      } catch (e) {
        error = e;
      }
      if (value) return;
      if (Date.now() - start > timeoutMs)
        throw new Error(`timed out waiting for ${expression}${error ? ` (last: ${error.message})` : ""}`);
      await sleep(20);
    }
  };
  // Goes to url and waits for its new document: the old one is marked first.
  const navigate = async (url) => {
    await evaluate("window.tolvarinLeft = true").catch(() => {});
    await send("Page.navigate", { url });
    await until("typeof window.tolvarinLeft == 'undefined' && document.readyState != 'loading'");
    // Errors of the page before this one are not this page's.
    problems.length = 0;
  };
  await send("Page.enable");
  await send("Runtime.enable");
  await send("DOM.enable");
  return { send, evaluate, until, navigate, problems, close: () => socket.close() };
}
