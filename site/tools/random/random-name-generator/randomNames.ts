// Random full names from fixed lists of common first and last names.

import type { Choice } from "../../../frame/widgets";
import { leadingIntegerInRange } from "../../kits/numbers";
import { pickFrom, type RandomSource } from "../../kits/random";

export type NameGender = "any" | "male" | "female";

export const NAME_GENDERS: readonly Choice<NameGender>[] = [
  { value: "any", label: " Any" },
  { value: "male", label: " Male" },
  { value: "female", label: " Female" },
];

export const MALE_FIRST_NAMES: readonly string[] = [
  "James", "John", "Robert", "Michael", "David", "William", "Richard", "Joseph", "Thomas", "Christopher",
  "Daniel", "Matthew", "Anthony", "Mark", "Steven", "Andrew", "Paul", "Joshua", "Kenneth", "Kevin",
  "Brian", "George", "Timothy", "Ronald", "Edward", "Jason", "Jeffrey", "Ryan", "Jacob", "Gary",
  "Nicholas", "Eric", "Jonathan", "Stephen", "Larry", "Justin", "Scott", "Brandon", "Benjamin", "Samuel",
  "Raymond", "Gregory", "Frank", "Alexander", "Patrick", "Jack", "Dennis", "Jerry", "Tyler", "Aaron",
  "Nathan", "Henry", "Douglas", "Peter", "Zachary", "Kyle", "Noah", "Ethan", "Jeremy", "Walter",
  "Christian", "Keith", "Roger", "Terry", "Austin", "Sean", "Gerald", "Carl", "Harold", "Dylan",
  "Arthur", "Lawrence", "Jordan", "Jesse", "Bryan", "Billy", "Bruce", "Gabriel", "Albert", "Willie",
  "Alan", "Wayne", "Elijah", "Randy", "Philip", "Vincent", "Bobby", "Johnny", "Logan",
];

export const FEMALE_FIRST_NAMES: readonly string[] = [
  "Mary", "Patricia", "Jennifer", "Linda", "Barbara", "Elizabeth", "Susan", "Jessica", "Sarah", "Karen",
  "Lisa", "Nancy", "Betty", "Margaret", "Sandra", "Ashley", "Dorothy", "Kimberly", "Emily", "Donna",
  "Michelle", "Carol", "Amanda", "Melissa", "Deborah", "Stephanie", "Rebecca", "Sharon", "Laura", "Cynthia",
  "Kathleen", "Amy", "Angela", "Shirley", "Brenda", "Emma", "Anna", "Pamela", "Nicole", "Helen",
  "Samantha", "Katherine", "Christine", "Debra", "Rachel", "Carolyn", "Janet", "Catherine", "Maria", "Heather",
  "Diane", "Ruth", "Julie", "Olivia", "Joyce", "Virginia", "Victoria", "Kelly", "Lauren", "Christina",
  "Joan", "Evelyn", "Judith", "Megan", "Andrea", "Cheryl", "Hannah", "Jacqueline", "Martha", "Gloria",
  "Teresa", "Ann", "Sara", "Madison", "Frances", "Kathryn", "Janice", "Jean", "Abigail", "Alice",
  "Judy", "Sophia", "Grace", "Denise", "Amber", "Doris", "Marilyn", "Danielle", "Beverly", "Isabella",
  "Theresa", "Diana",
];

export const LAST_NAMES: readonly string[] = [
  "Smith", "Johnson", "Williams", "Brown", "Jones", "Garcia", "Miller", "Davis", "Rodriguez", "Martinez",
  "Hernandez", "Lopez", "Gonzalez", "Wilson", "Anderson", "Thomas", "Taylor", "Moore", "Jackson", "Martin",
  "Lee", "Perez", "Thompson", "White", "Harris", "Sanchez", "Clark", "Ramirez", "Lewis", "Robinson",
  "Walker", "Young", "Allen", "King", "Wright", "Scott", "Torres", "Nguyen", "Hill", "Flores",
  "Green", "Adams", "Nelson", "Baker", "Hall", "Rivera", "Campbell", "Mitchell", "Carter", "Roberts",
  "Gomez", "Phillips", "Evans", "Turner", "Diaz", "Parker", "Cruz", "Edwards", "Collins", "Reyes",
  "Stewart", "Morris", "Morales", "Murphy", "Cook", "Rogers", "Gutierrez", "Ortiz", "Morgan", "Cooper",
  "Peterson", "Bailey", "Reed", "Kelly", "Howard", "Ramos", "Kim", "Cox", "Ward", "Richardson",
  "Watson", "Brooks", "Chavez", "Wood", "James", "Bennett", "Gray", "Mendoza", "Ruiz", "Hughes",
  "Price", "Alvarez", "Castillo", "Sanders", "Patel", "Myers", "Long", "Ross", "Foster", "Jimenez",
];

export const COUNT_RANGE = { fallback: 10, min: 1, max: 500 } as const;

export interface NameRequest {
  readonly count: string;
  readonly gender: NameGender;
}

/** "First Last" names; with Any, a draw below 0.5 takes a male first name. Repeats are possible. */
export function generateNames(request: NameRequest, random: RandomSource = Math.random): string[] {
  const count = leadingIntegerInRange(request.count, COUNT_RANGE);
  return Array.from({ length: count }, () => {
    const male = request.gender === "male" || (request.gender === "any" && random() < 0.5);
    const first = pickFrom(male ? MALE_FIRST_NAMES : FEMALE_FIRST_NAMES, random);
    return `${first} ${pickFrom(LAST_NAMES, random)}`;
  });
}
