// Random pickers and games of chance: the choice generator and decision maker with their timed draws,
// the team generator, the coin flipper and the dice roller.
//
// The draws are made exact by replacing Math.random in the page with a queue of numbers, and the timed
// draws are driven by a fake repeating timer put in place of window.setInterval before the press: the
// test fires its beats at will instead of waiting, and reads the delay the page asked for.

import { describe, expect, it } from "vitest";

import { currentEngine } from "./harness/engines";
import { clickByText, settled } from "./harness/interaction";
import { Key, pressKey } from "./harness/keys";
import { browserPerFile, type ResultCell } from "./harness/toolForms";

// In the page: Math.random answers from window.__draws (0 once they run out), and setInterval and
// clearInterval are replaced by a clock that only moves when told to.
const installChance = `
  window.__draws = [];
  Math.random = () => (window.__draws.length > 0 ? window.__draws.shift() : 0);
  const realClearInterval = window.clearInterval.bind(window);
  const timers = new Map();
  let now = 0;
  let nextId = 1_000_000;
  const clock = {
    delays: [],
    pending: () => timers.size,
    advance(milliseconds) {
      const end = now + milliseconds;
      for (;;) {
        let next;
        for (const [id, timer] of timers) if (timer.due <= end && (next === undefined || timer.due < next.due)) next = timer;
        if (next === undefined) break;
        now = next.due;
        next.due += next.delay;
        next.callback();
      }
      now = end;
    },
  };
  window.setInterval = (callback, delay = 0) => {
    const id = nextId++;
    clock.delays.push(delay);
    timers.set(id, { callback, delay: Math.max(1, delay), due: now + Math.max(1, delay) });
    return id;
  };
  window.clearInterval = (id) => {
    if (!timers.delete(id)) realClearInterval(id);
  };
  window.__clock = clock;`;

interface MainButton {
  caption: string;
  disabled: boolean;
}

describe(`random pickers and games of chance (${currentEngine()})`, () => {
  const tests = browserPerFile();
  const { form } = tests;

  const openWithChance = async (route: string) => {
    await form.openTool(route);
    await form.execute(installChance);
  };
  const setDraws = (...draws: number[]) => form.execute("window.__draws = arguments[0];", draws);
  const advance = (milliseconds: number) => form.execute("window.__clock.advance(arguments[0]);", milliseconds);
  const clock = () => form.execute<{ delays: number[]; pending: number }>("return { delays: window.__clock.delays, pending: window.__clock.pending() };");
  const mainButton = () =>
    form.execute<MainButton>(
      "const button = document.querySelector('.tool-workspace .btn-primary'); return { caption: button.textContent, disabled: button.disabled };",
    );
  const texts = (selector: string) =>
    form.execute<string[]>("return [...document.querySelectorAll('.tool-workspace ' + arguments[0])].map((element) => element.textContent);", selector);
  const placeholder = (name: string) =>
    form.execute<string>("return document.querySelector('.tool-workspace [aria-label=\"' + arguments[0] + '\"]').placeholder;", name);
  const cells = (...pairs: [string, string][]): ResultCell[] => pairs.map(([label, value]) => ({ label, value }));

  it("picks from a list after an 80 ms animation and answers a question over 1.5 s", async () => {
    await openWithChance("/randomness/random-choice-generator");
    expect(await form.sectionLabels()).toEqual(["Enter Options (one per line)", "Settings"]);
    expect(await placeholder("Enter Options (one per line)")).toBe("Option 1\nOption 2\nOption 3\n...");
    expect(await form.fieldValue("Number of picks (1–10)")).toBe("1");
    expect(await texts(".check-option")).toEqual([" Allow duplicates"]);
    expect(await mainButton()).toEqual({ caption: "Pick Random", disabled: true });
    await form.setField("Enter Options (one per line)", "a\n  b \n\n\nc\n");
    await form.setField("Number of picks (1–10)", "5");

    const selected = () => texts(".random-picker-selected .result-value");
    const chips = () =>
      form.execute<[string, boolean][]>(
        "return [...document.querySelectorAll('.tool-workspace .random-picker-chip')].map((chip) => [chip.textContent, chip.classList.contains('is-selected')]);",
      );
    // Fourteen animated picks, then the real selection: without duplicates all three, then it stops.
    await setDraws(0, ...Array<number>(13).fill(0.5), 0.5, 0.9, 0);
    await form.press("Pick Random");
    expect(await settled(mainButton, { caption: "Picking...", disabled: true })).toEqual({ caption: "Picking...", disabled: true });
    expect(await clock()).toEqual({ delays: [80], pending: 1 });
    expect(await selected()).toEqual([]);
    await advance(80);
    expect(await settled(selected, ["a"])).toEqual(["a"]);
    await advance(13 * 80);
    expect(await settled(selected, ["b"])).toEqual(["b"]);
    expect(await mainButton()).toEqual({ caption: "Picking...", disabled: true });
    await advance(80);
    expect(await settled(selected, ["b", "c", "a"])).toEqual(["b", "c", "a"]);
    expect(await mainButton()).toEqual({ caption: "Pick Random", disabled: false });
    expect(await clock()).toEqual({ delays: [80], pending: 0 });
    expect(await form.sectionLabels()).toEqual(["Enter Options (one per line)", "Settings", "Selected"]);
    expect(await texts(".random-picker-subheading")).toEqual(["All Options"]);
    expect(await chips()).toEqual([["a", true], ["b", true], ["c", true]]);

    // With duplicates five entries are picked; equal lines are all highlighted.
    await clickByText(tests.browser, ".tool-workspace label.check-option", "Allow duplicates");
    await form.setField("Enter Options (one per line)", "x\ny\nx");
    await setDraws(...Array<number>(14).fill(0), 0, 0.99, 0, 0.5, 0.7);
    await form.press("Pick Random");
    await advance(1200);
    expect(await settled(selected, ["x", "x", "x", "y", "x"])).toEqual(["x", "x", "x", "y", "x"]);
    await form.setField("Number of picks (1–10)", "1");
    await setDraws(...Array<number>(14).fill(0), 0);
    await form.press("Pick Random");
    await advance(1200);
    expect(await settled(selected, ["x"])).toEqual(["x"]);
    expect(await chips()).toEqual([["x", true], ["y", false], ["x", true]]);
    // The selection stays while the options are edited; an empty list disables the button.
    await form.setField("Enter Options (one per line)", "  \n");
    expect(await settled(mainButton, { caption: "Pick Random", disabled: true })).toEqual({ caption: "Pick Random", disabled: true });
    expect(await selected()).toEqual(["x"]);

    await openWithChance("/randomness/random-decision-maker");
    expect(await form.sectionLabels()).toEqual(["Your Question"]);
    expect(await placeholder("Your Question")).toBe("Should I...?");
    expect(await mainButton()).toEqual({ caption: "Decide", disabled: true });
    await form.setField("Your Question", "   ");
    expect(await mainButton()).toEqual({ caption: "Decide", disabled: true });
    await form.setField("Your Question", "Should I learn to juggle?");
    expect(await settled(mainButton, { caption: "Decide", disabled: false })).toEqual({ caption: "Decide", disabled: false });

    const answer = () =>
      form.execute<{ text: string; drawing: boolean; animation: string } | null>(
        `const answer = document.querySelector('.tool-workspace .random-picker-answer');
         if (answer === null) return null;
         const style = getComputedStyle(answer);
         return { text: answer.textContent, drawing: answer.classList.contains('is-drawing'), animation: style.animationName + ' ' + style.animationDuration };`,
      );
    // An answer at once, a new one on each of 14 beats of 100 ms, the last on the 15th.
    await setDraws(0, 0.1, ...Array<number>(13).fill(0.15), 0.99);
    await tests.browser.session.click(await tests.browser.session.find('[data-e2e-control="Your Question"]'));
    await pressKey(tests.browser.session, Key.enter);
    const drawing = { text: "Yes!", drawing: true, animation: "random-picker-pulse 1s" };
    expect(await settled(answer, drawing)).toEqual(drawing);
    expect(await form.sectionLabels()).toEqual(["Your Question", "Answer"]);
    expect(await mainButton()).toEqual({ caption: "Thinking...", disabled: true });
    expect(await clock()).toEqual({ delays: [100], pending: 1 });
    // Enter while thinking starts nothing.
    await pressKey(tests.browser.session, Key.enter);
    await advance(100);
    expect(await settled(answer, { ...drawing, text: "No!" })).toEqual({ ...drawing, text: "No!" });
    await advance(1399);
    expect(await settled(answer, { ...drawing, text: "Maybe..." })).toEqual({ ...drawing, text: "Maybe..." });
    await advance(1);
    const done = { text: "Signs point to yes", drawing: false, animation: "none 0s" };
    expect(await settled(answer, done)).toEqual(done);
    expect(await mainButton()).toEqual({ caption: "Decide", disabled: false });
    expect(await clock()).toEqual({ delays: [100], pending: 0 });

    // Leaving the page in the middle of a draw stops its timer.
    await setDraws(0.3);
    await form.press("Decide");
    expect(await settled(answer, { ...drawing, text: "Absolutely not!" })).toEqual({ ...drawing, text: "Absolutely not!" });
    // The sidebar's link moves within the document (it may be folded away on a narrow window).
    await form.execute("document.querySelector('.tool-sidebar a[href=\"/randomness/coin-flipper\"]').click();");
    await tests.browser.session.waitFor("return location.pathname === '/randomness/coin-flipper' && document.querySelector('.random-picker-answer') === null", {
      what: "the coin flipper",
    });
    expect(await clock()).toEqual({ delays: [100, 100], pending: 0 });
  });

  it("splits names into teams, reshuffles and copies them", async () => {
    await openWithChance("/randomness/team-generator");
    expect(await form.sectionLabels()).toEqual(["Names (one per line)", "Number of Teams"]);
    expect(await placeholder("Names (one per line)")).toBe("Alice Bob Charlie Diana Eve Frank Grace Henry");
    expect(await form.fieldValue("Number of Teams")).toBe("2");
    expect(await texts(".random-picker-name-count")).toEqual([]);
    await form.setField("Names (one per line)", "Ann\nBob\n\n  Cy \nDee\nEd\nFay\nGus\n");
    expect(await settled(() => texts(".random-picker-name-count"), ["7 names entered"])).toEqual(["7 names entered"]);
    await form.setField("Number of Teams", "3");

    const teams = () =>
      form.execute<{ name: string; size: string; members: string[]; colour: string }[]>(
        `return [...document.querySelectorAll('.tool-workspace .random-picker-team')].map((card) => ({
           name: card.querySelector('.random-picker-team-name').textContent,
           size: card.querySelector('.random-picker-team-size').textContent,
           members: [...card.querySelectorAll('li')].map((member) => member.textContent),
           colour: getComputedStyle(card.querySelector('.random-picker-team-dot')).backgroundColor,
         }));`,
      );
    // The shuffle swaps entry i with floor(u × (i + 1)) for i = 6..1: Cy Gus Ed Fay Bob Dee Ann, dealt in turn.
    await setDraws(0, 0.5, 0.2, 0.9, 0.5, 0);
    await form.press("🎲 Generate Teams");
    const dealt = [
      { name: "Team 1", size: "3 members", members: ["Cy", "Fay", "Ann"], colour: "rgb(59, 130, 246)" },
      { name: "Team 2", size: "2 members", members: ["Gus", "Bob"], colour: "rgb(239, 68, 68)" },
      { name: "Team 3", size: "2 members", members: ["Ed", "Dee"], colour: "rgb(34, 197, 94)" },
    ];
    expect(await settled(teams, dealt)).toEqual(dealt);
    expect(await form.sectionLabels()).toEqual(["Names (one per line)", "Number of Teams", "Teams (3)"]);
    expect(await texts(".section-actions button")).toEqual(["🔀 Reshuffle", "Copy"]);
    expect(await form.copyWith("Copy")).toBe("Team 1:\n  - Cy\n  - Fay\n  - Ann\n\nTeam 2:\n  - Gus\n  - Bob\n\nTeam 3:\n  - Ed\n  - Dee");

    // Editing the names leaves the teams; a reshuffle deals the current members again.
    await form.setField("Names (one per line)", "Zed");
    expect(await settled(() => texts(".random-picker-name-count"), ["1 names entered"])).toEqual(["1 names entered"]);
    expect(await teams()).toEqual(dealt);
    // Gathered: Cy Fay Ann Gus Bob Ed Dee; i = 6 swaps with 0, the rest stay.
    await setDraws(0, 0.99, 0.99, 0.99, 0.99, 0.99);
    await form.press("🔀 Reshuffle");
    const reshuffled = [
      { ...dealt[0]!, members: ["Dee", "Gus", "Cy"] },
      { ...dealt[1]!, members: ["Fay", "Bob"] },
      { ...dealt[2]!, members: ["Ann", "Ed"] },
    ];
    expect(await settled(teams, reshuffled)).toEqual(reshuffled);

    // One name still makes two teams, the second empty.
    await form.press("🎲 Generate Teams");
    const single = [
      { name: "Team 1", size: "1 members", members: ["Zed"], colour: "rgb(59, 130, 246)" },
      { name: "Team 2", size: "0 members", members: [], colour: "rgb(239, 68, 68)" },
    ];
    expect(await settled(teams, single)).toEqual(single);
    expect(await form.sectionLabels()).toEqual(["Names (one per line)", "Number of Teams", "Teams (2)"]);
    // Without names a press changes nothing.
    await form.setField("Names (one per line)", " \n ");
    await form.press("🎲 Generate Teams");
    expect(await teams()).toEqual(single);
    expect(await texts(".random-picker-name-count")).toEqual([]);
  });

  it("flips coins and rolls dice", async () => {
    await openWithChance("/randomness/coin-flipper");
    expect(await form.sectionLabels()).toEqual(["Options"]);
    expect(await form.fieldValue("Number of flips")).toBe("10");
    const tokens = () =>
      form.execute<[string, boolean][]>(
        "return [...document.querySelectorAll('.tool-workspace .random-picker-coin-token')].map((token) => [token.textContent, token.classList.contains('is-heads')]);",
      );
    await form.setField("Number of flips", "1");
    await setDraws(0.2);
    await form.press("🪙 Flip!");
    const oneHead = cells(["Heads", "1 (100.0%)"], ["Tails", "0 (0.0%)"], ["Total", "1"]);
    expect(await settled(form.resultCells, oneHead)).toEqual(oneHead);
    expect(await form.sectionLabels()).toEqual(["Options", "Results"]);
    expect(await tokens()).toEqual([["H", true]]);

    await form.setField("Number of flips", "0");
    await setDraws(0.1, 0.6, 0.6, 0.3, 0.9, 0.9, 0.9, 0.5, 0.4999, 0.7);
    await form.press("🪙 Flip!");
    const ten = cells(["Heads", "3 (30.0%)"], ["Tails", "7 (70.0%)"], ["Total", "10"]);
    expect(await settled(form.resultCells, ten)).toEqual(ten);
    expect((await tokens()).map(([side]) => side).join("")).toBe("HTTHTTTTHT");

    // Beyond 100 flips the sequence is text.
    await form.setField("Number of flips", "101");
    await setDraws(0.7, 0.7);
    await form.press("🪙 Flip!");
    const many = cells(["Heads", "99 (98.0%)"], ["Tails", "2 (2.0%)"], ["Total", "101"]);
    expect(await settled(form.resultCells, many)).toEqual(many);
    expect(await tokens()).toEqual([]);
    expect(await form.textOf(".random-picker-coin-sequence")).toBe(["T", "T", ...Array<string>(99).fill("H")].join(" "));

    await openWithChance("/randomness/dice-roller");
    expect(await form.sectionLabels()).toEqual(["Options"]);
    expect([await form.fieldValue("Number of dice"), await form.fieldValue("Sides per die"), await form.fieldValue("Number of rolls")]).toEqual(["2", "6", "1"]);
    const rollLines = () =>
      form.execute<string[][]>(
        "return [...document.querySelectorAll('.tool-workspace .random-picker-roll')].map((line) => [...line.children].map((part) => part.textContent));",
      );
    await form.setField("Number of dice", "3");
    await setDraws(0, 0.5, 0.999);
    await form.press("🎲 Roll!");
    const eleven = cells(["Total Sum", "11"], ["Average", "11.0"], ["Min Roll", "11"], ["Max Roll", "11"]);
    expect(await settled(form.resultCells, eleven)).toEqual(eleven);
    expect(await form.sectionLabels()).toEqual(["Options", "Results"]);
    expect(await rollLines()).toEqual([["Roll 1", "1 + 4 + 6", "= 11"]]);

    // Dice typed as 0 take the default 2; sides typed as 1 become 2.
    await form.setField("Number of dice", "0");
    await form.setField("Sides per die", "1");
    await form.setField("Number of rolls", "3");
    await setDraws(0, 0, 0.9, 0.9, 0.6, 0.1);
    await form.press("🎲 Roll!");
    const small = cells(["Total Sum", "9"], ["Average", "3.0"], ["Min Roll", "2"], ["Max Roll", "4"]);
    expect(await settled(form.resultCells, small)).toEqual(small);
    expect(await rollLines()).toEqual([
      ["Roll 1", "1 + 1", "= 2"],
      ["Roll 2", "2 + 2", "= 4"],
      ["Roll 3", "2 + 1", "= 3"],
    ]);

    // A hundred rolls scroll in a list about 300 pixels high.
    await form.setField("Number of rolls", "100");
    await form.press("🎲 Roll!");
    expect(await settled(async () => (await rollLines()).length, 100)).toBe(100);
    expect(
      await form.execute<boolean>(
        "const list = document.querySelector('.tool-workspace .random-picker-rolls'); return list.clientHeight <= 300 && list.scrollHeight > list.clientHeight;",
      ),
    ).toBe(true);
  });
});
