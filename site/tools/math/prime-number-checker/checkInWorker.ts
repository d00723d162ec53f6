import { runWorkerJob, type JobLimits, type JobOutcome } from "../../kits/workerJob";
import type { FactorsAnswer, PrimalityAnswer, PrimeCheckJob } from "./primeCheck";

function runPrimeCheckJob<Answer>(job: PrimeCheckJob, limits: JobLimits): Promise<JobOutcome<Answer>> {
  return runWorkerJob<PrimeCheckJob, Answer>(
    () => new Worker(new URL("./primeCheck.worker.ts", import.meta.url), { type: "module" }),
    job,
    limits,
  );
}

/** Whether the number (decimal digits, at least 2) is prime, in a worker of its own. */
export function testPrimalityInWorker(number: bigint, limits: JobLimits): Promise<JobOutcome<PrimalityAnswer>> {
  return runPrimeCheckJob({ kind: "primality", number: String(number) }, limits);
}

/** The factors of a composite number, in a worker of its own. */
export function findFactorsInWorker(number: bigint, limits: JobLimits): Promise<JobOutcome<FactorsAnswer>> {
  return runPrimeCheckJob({ kind: "factors", number: String(number) }, limits);
}
